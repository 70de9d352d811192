#pragma once

#include <exception>
#include <utility>

namespace drevanto {

// Runs the steps, then the closing steps whether the steps finished or
// failed, and only then lets a failure of the steps go on to be reported. A
// failure of the closing steps themselves goes on as well (after a failed
// step, the step's failure is the one reported).
template <typename Steps, typename Closing>
void WithClosingSteps(Steps&& steps, Closing&& closing) {
    std::exception_ptr failure;
    try {
        std::forward<Steps>(steps)();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        std::forward<Closing>(closing)();
        return;
    }
    try {
        std::forward<Closing>(closing)();
    } catch (...) {
    }
    std::rethrow_exception(failure);
}

}  // namespace drevanto
