/*
 * Plays the tutorial from the screen alone: it waits for a message, reads what it asks for, and
 * does it. AwaitLesson comes before each of the other steps, since they read the message and the
 * hand and need both at rest. ExpectAClearPicture compares three independent sources: the mask's
 * shader values, the hand's position and the place of the named word. Finish repeats waiting and
 * acting until the tutorial ends.
 */
#include "playthrough/tutorial/pupil.h"

#include "driver/word_seeker.h"
#include "engine/platform/display.h"
#include "engine/scene/scenes.h"
#include "tutorial/effects/shader_effect_controller.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora {
namespace {

constexpr double kFadesOver = 1.3;
// More than the tutorial has, so Finish throws when a lesson keeps coming back instead of looping
// for ever.
constexpr std::size_t kMostLessons = 20;

/// The holes of the mask as the shader is told them, in pixels from the bottom left.
std::vector<ScreenRect> Holes() {
    const Material& material = *Scenes::Find("TutorialCanvas")->Find("Mask")->Get<Image>()->material;
    const Vec2 screen = Display::Size();
    std::vector<ScreenRect> holes;
    for (std::size_t i = 0; i < static_cast<std::size_t>(material.GetFloat("_NTarget")); ++i) {
        const ShaderVector center = material.GetVectors("_TargetCenters")[i];
        const ShaderVector size = material.GetVectors("_TargetSizes")[i];
        // Both axes are scaled by the screen's height, measured from the middle. At 1080x1920, a
        // centre of (0.6, 0.6) lies 192 pixels right of and above (540, 960), at (732, 1152).
        holes.push_back({screen / 2.0f + (Vec2(center[0], center[1]) - 0.5f) * screen.y,
                         Vec2(size[0], size[1]) * screen.y, material.GetFloats("_TargetRotations")[i]});
    }
    return holes;
}

Box BoundsOf(const ScreenRect& rect) {
    // The upright box around the turned hole. For a slanted hole it is larger than the hole
    // itself, so keeping clear of it is the stricter demand.
    return Affine::From(rect.Center, rect.Rotation * kDegreesPerRadian, {1, 1})
        .Bounds(Box::Around({}, rect.Size));
}

bool Coincide(Vec2 a, Vec2 b) {
    return Length(a - b) < 4;
}

}  // namespace

bool Pupil::AwaitLesson() {
    _player.WaitUntil([&] { return _player.Locate("Guidance") || TutorialModel::IsTutorialFinished(kFtue); });
    // Long enough for the last message to go, and for one that comes after a turn and a pause.
    _player.Wait(3 * kFadesOver);
    return !TutorialModel::IsTutorialFinished(kFtue);
}

void Pupil::ExpectAClearPicture() const {
    SCOPED_TRACE(Title());
    _player.ExpectTextsFit();
    const Box message = Scenes::Find("Guidance")->ScreenBounds();
    // The part inside the safe area equals the message only if nothing of it sticks out.
    EXPECT_EQ(message.Intersection(Display::SafeArea()), message);
    const std::vector<ScreenRect> holes = Holes();
    for (const ScreenRect& hole : holes) EXPECT_TRUE(message.Intersection(BoundsOf(hole)).IsEmpty());

    const SceneObject* pointer = Scenes::Find("DraggingHand");
    if (pointer) {
        const WordSeeker::Stroke word = WordSeeker(_player).Locate(NamedWord()).value();
        // In a drag lesson the holes are the word's first letter, its last letter and the way
        // between them, in that order. The stroke counts y from the other edge than the shader
        // does, hence FlipY.
        ASSERT_EQ(holes.size(), 3u);
        EXPECT_TRUE(Coincide(holes[0].Center, FlipY(word.from)) && Coincide(holes[1].Center, FlipY(word.to)));
        EXPECT_TRUE(BoundsOf(holes[2]).Grown({1, 1}).Contains(pointer->ScreenPosition()));
    } else if (pointer = Scenes::Find("TappingHand"); pointer) {
        ASSERT_FALSE(holes.empty());
        EXPECT_TRUE(Coincide(holes[0].Center, pointer->ScreenPosition()));
    }
    if (pointer) {
        EXPECT_TRUE(message.Intersection(pointer->Find("Hand")->ScreenBounds()).IsEmpty());
    }
}

void Pupil::DoAsTold() {
    // The order matters: the message of a drag lesson names a word too, so the hand has to be
    // looked for first. Tapping the message is left for lessons that show no hand and name no
    // word.
    if (_player.Locate("DraggingHand")) {
        CopyTheDrag();
    } else if (const std::optional<Vec2> button = _player.Locate("TappingHand")) {
        _player.Tap(*button);
    } else if (const std::string word = NamedWord(); !word.empty()) {
        WordSeeker(_player).Find(word);
    } else {
        _player.Tap(_player.Locate("Guidance").value());
    }
}

std::vector<std::string> Pupil::Finish() {
    std::vector<std::string> titles;
    while (AwaitLesson()) {
        titles.push_back(Title());
        if (titles.size() > kMostLessons) throw std::runtime_error("Stuck at: " + titles.back());
        DoAsTold();
    }
    return titles;
}

std::string Pupil::NamedWord() const {
    const std::string message = _player.TextOf("Guidance/Texts/Content");
    // The first match in the order of the list wins, compared letter for letter including case.
    for (const std::string& word : WordSeeker(_player).ListedWords()) {
        if (message.find(word) != std::string::npos) return word;
    }
    return {};
}

// The hand jumps from the end of its way back to the start.
void Pupil::CopyTheDrag() {
    Vec2 before{};
    Vec2 now = _player.Locate("DraggingHand").value();
    // A step of more than a tenth of the width, 108 pixels at 1080, can only be the jump. At that
    // moment `before` is near the end of the way and `now` near its start, so the drag goes from
    // `now` to `before`.
    _player.WaitUntil([&] {
        before = std::exchange(now, _player.Locate("DraggingHand").value());
        return Length(now - before) > Display::Size().x / 10;
    });
    _player.Drag(now, before);
}

}  // namespace glimmora
