/*
 * Checks how a label measures its text, shrinks or breaks it to fit its rectangle and finds glyphs
 * for several scripts, by changing its fields and reading the rendered result back.
 */
#include "engine/ui/label.h"

#include "engine/platform/resources.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

class LabelTest : public EngineTest {
protected:
    SceneObject& object = Scenes::Create("Root").AddChild("Label", RectTransform::Centered({}, {200, 200}));
    Label& label = object.Add<Label>("", 40);
};

TEST_F(LabelTest, MeasuresAgainAfterAnyFieldChanges) {
    label.text = "Word <sprite=0><size=60>list";
    // The changes add up and their order counts: the new width at the end matters to the size
    // because wrap was set before it.
    const std::function<void()> changes[] = {
        [&] { label.text += "s"; },
        [&] { label.fontSize = 30; },
        [&] { label.font = Font::Load("SpecialFonts/Japanese"); },
        [&] { label.sprites = {Sprite("Pictures/blank.svg")}; },
        [&] { label.wrap = true; },
        [&] { label.lineSpacing = 2; },
        [&] { label.rich = false; },
        [&] { object.rect.size.x = 500; },
    };
    for (const auto& change : changes) {
        const Vec2 before = label.RenderedSize();
        change();
        EXPECT_NE(label.RenderedSize(), before) << "change " << &change - changes;
    }
}

TEST_F(LabelTest, FitsItsPreferredSize) {
    label.text = "Play every day and win free gifts";
    label.wrap = true;
    label.minFontSize = 10;
    for (const float maxWidth : {150.0f, 333.0f, 5000.0f}) {
        object.rect.size = label.PreferredSize(maxWidth);
        EXPECT_LE(object.rect.size.x, maxWidth);
        EXPECT_EQ(label.RenderedSize(), object.rect.size);
        EXPECT_EQ(label.RenderedFontSize(), 40);
    }
    // The last width tried, 5000, leaves the text on one line.
    EXPECT_EQ(object.rect.size.x, label.PreferredWidth());
}

TEST_F(LabelTest, ShrinksJustEnoughBeforeItBreaksAWordOrOverflows) {
    label.text = "Geschicklichkeit";
    EXPECT_TRUE(label.Overflows());

    label.wrap = true;
    label.minFontSize = 12;
    EXPECT_FALSE(label.Overflows());
    // This is one line, shrunk until it fits the width of 200.
    EXPECT_NEAR(label.RenderedSize().x, 197, 3);
    EXPECT_LT(label.RenderedSize().y, 40);

    label.minFontSize = 35;
    EXPECT_FLOAT_EQ(label.RenderedFontSize(), 35);
    // The word is still too wide at 35, so it breaks over two lines. They need more than 70, which
    // the height of 200 allows and the height of 50 below does not.
    EXPECT_GT(label.RenderedSize().y, 70);
    EXPECT_FALSE(label.Overflows());

    object.rect.size.y = 50;
    EXPECT_TRUE(label.Overflows());
}

TEST_F(LabelTest, EveryFontFallsBackToEveryScript) {
    for (const Font font : {Font(), Font::Load("SpecialFonts/Japanese"), Font::Load("SpecialFonts/Korean")}) {
        EXPECT_TRUE(font.HasGlyphs("ŘİŁß Ёж ことば言葉 낱말 ★\n"));
        EXPECT_FALSE(font.HasGlyphs("a\U0010FFFD"));
    }
    label.text = "a\U0010FFFD<sprite=3>\U0010FFFD";
    // Two characters without a glyph and one sprite that the label does not have.
    EXPECT_EQ(label.MissingGlyphs(), 3);
    EXPECT_THROW(Font::Load("SpecialFonts/Missing"), ResourceError);
}

}  // namespace
}  // namespace glimmora
