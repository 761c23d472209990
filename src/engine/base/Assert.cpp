/*
 * Logs a failed assert, then aborts or returns false; a mutex-guarded set of sites limits
 * LogOnceAndGoOn to one line each.
 */
#include "engine/base/Assert.h"

#include <cstdlib>
#include <mutex>
#include <set>
#include <string_view>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

bool ReportAssertFailure(const AssertSite& site, AssertFailure failure) {
    static std::mutex mutex;
    // Holds views, not copies: site.file must outlive the set, as a __FILE__ literal does.
    static std::set<std::pair<std::string_view, int>> reportedSites;
    {
        std::lock_guard lock(mutex);
        if (failure == AssertFailure::LogOnceAndGoOn && !reportedSites.emplace(site.file, site.line).second)
            return false;
    }
    Log::Error("assert failed: {} ({}) at {}:{}", site.message, site.condition, site.file, site.line);
    if (failure == AssertFailure::Abort) std::abort();
    return false;
}

}  // namespace engine
