#pragma once

namespace engine {

// Where an assert stands in the source, and what it checks.
struct AssertSite {
    const char* condition;
    const char* message;
    const char* file;
    int line;
};

enum class AssertFailure {
    Abort,        // a programming error stops the program where it happened, so the sanitizer build shows it
    LogOnceAndGoOn  // a shipped game keeps running: one error line per site, however often it fails
};

// How a failed SINKHOLE_ASSERT behaves in this build: Abort where SINKHOLE_ASSERT_ABORTS is defined (the dev
// preset), else LogOnceAndGoOn.
constexpr AssertFailure BuildAssertFailure =
#ifdef SINKHOLE_ASSERT_ABORTS
    AssertFailure::Abort;
#else
    AssertFailure::LogOnceAndGoOn;
#endif

// Logs the failed site as an error ("assert failed: <message> (<condition>) at <file>:<line>") and then aborts,
// or returns false. Safe from any thread.
bool ReportAssertFailure(const AssertSite& site, AssertFailure failure);

inline bool CheckAssert(bool holds, const AssertSite& site) {
    if (holds) [[likely]]
        return true;
    return ReportAssertFailure(site, BuildAssertFailure);
}

}  // namespace engine

// For programming errors only: a pointer the code relies on, a state that cannot happen. Bad input (files,
// options, content) is a logged error, never an assert. The macro yields whether the condition held, so a
// release build can step around the fault it just reported:
//     if (!SINKHOLE_ASSERT(body != nullptr, "a collider refreshes its shape only once it has a body")) return;
#define SINKHOLE_ASSERT(condition, message) \
    (::engine::CheckAssert(static_cast<bool>(condition), {#condition, message, __FILE__, __LINE__}))
