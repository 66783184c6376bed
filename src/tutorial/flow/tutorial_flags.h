#pragma once

#include <array>
#include <set>
#include <vector>

#include "engine/base/event.h"

namespace glimmora {

/// How a tutorial changes the screens while it runs. Ask `TutorialModel::GetFlag`.
enum class TutorialFlags {
    None,
    HideHint,
    HideRotate,
    /// The perks work without stock.
    EnableInfiniteHint,
    HideReveal,
    HideSimplify,
};

constexpr auto EnumNames(TutorialFlags) {
    return std::array{"None", "HideHint", "HideRotate", "EnableInfiniteHint", "HideReveal", "HideSimplify"};
}

/// The flags of one enumeration that are set. They are not stored: a replay sets them again.
template <class T>
class FlagManager {
public:
    /// Raised once by every `SetFlag`, whether or not it changed anything.
    static inline Event<> OnFlagChanged;

    static void SetFlag(bool enabled, const std::vector<T>& flags) {
        for (const T flag : flags) {
            if (enabled) {
                _flagsCache.insert(flag);
            } else {
                _flagsCache.erase(flag);
            }
        }
        OnFlagChanged.Raise();
    }

    static bool GetFlag(T flag) { return _flagsCache.contains(flag); }

    static void ClearFlags() { SetFlag(false, {_flagsCache.begin(), _flagsCache.end()}); }

private:
    static inline std::set<T> _flagsCache;
};

}  // namespace glimmora
