#pragma once

#include "engine/ui/image.h"
#include "puzzle/state/static_data.h"

namespace glimmora {

/// The icons of the music and sound switches in a settings dialog. A dialog without them leaves them empty.
struct AudioIcons {
    Ref<Image> musicIcon;
    Ref<Image> soundIcon;
    Sprite musicSprite;
    Sprite noMusicSprite;
    Sprite soundSprite;
    Sprite noSoundSprite;

    /// Shows the switches as they are now.
    void Refresh() const {
        if (musicIcon) musicIcon->sprite = StaticData::hasMusic ? musicSprite : noMusicSprite;
        if (soundIcon) soundIcon->sprite = StaticData::hasSound ? soundSprite : noSoundSprite;
    }
};

}  // namespace glimmora
