#pragma once

#include <fstream>

#include <gmock/gmock.h>

#include "engine/platform/locale.h"
#include "engine/platform/resources.h"
#include "engine/scene/scenes.h"
#include "puzzle/words/dictionnary_manager.h"
#include "support/engine_test.h"

namespace glimmora {

class PuzzleTest : public EngineTest {
protected:
    /// Loads the words and texts as a device in that language does.
    static DictionnaryManager& StartIn(SystemLanguage language) {
        Locale::SetCulture(LanguageCode(language));
        return Scenes::Create("Words").Add<DictionnaryManager>();
    }

    /// From now on the game reads a copy of its puzzle data, which the case may change.
    std::filesystem::path CopyResources() {
        std::filesystem::path copy = folder.Path() / "resources";
        std::filesystem::create_directories(copy);
        for (const char* name : {"Levels", "Texts", "Words"}) {
            std::filesystem::copy(Resources::Root() / name, copy / name,
                                  std::filesystem::copy_options::recursive);
        }
        Resources::SetRoot(copy);
        return copy;
    }
};

/// The message of what `action` throws; empty when it throws nothing.
inline std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

}  // namespace glimmora
