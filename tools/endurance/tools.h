#pragma once

#include <string>

#include "endurance/rounds.h"

/// The sub-commands. Each prints its figures, and returns whether nothing failed.
namespace glimmora {

bool RunMonkey(const RoundOptions& options, int events);

struct MarathonOptions {
    int first = 1;
    int last = 650;
    /// So many levels may fill the caches before anything is measured.
    int settle = 50;
    std::string language = "en_US";
    bool newLayout = false;
    /// Draws each board and its results once, so that pictures and glyphs count too.
    bool draws = false;
};
bool RunMarathon(const RoundOptions& options, const MarathonOptions& marathon);

bool RunKills(const RoundOptions& options, int count);

bool RunMutations(const RoundOptions& options, int count);

}  // namespace glimmora
