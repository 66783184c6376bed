#pragma once

#include <cstdint>

#include "engine/async/routine.h"

namespace glimmora {

/// The end of a wait that begins now. It is never reached in the frame in which it was set.
class Deadline {
public:
    explicit Deadline(Wait wait);

    bool IsReached() const;

private:
    double Now() const;

    Wait::Kind _kind;
    double _time;
    std::int64_t _frame;
};

}  // namespace glimmora
