/*
 * Keeps every defined class, in order of definition, in one mutex-guarded list for the process.
 * Registration appends. The lookup scans from the oldest class and compares the file identity of
 * each class's image with the one given, so the earliest match wins.
 */
#include "ClassRegistry.h"

#include <platform/Class.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace platform {

namespace {

class ClassRegistry {
public:
    void add(Class& newClass)
    {
        const std::lock_guard lock(mutex_);
        classes_.push_back(&newClass);
    }

    Class* firstDefinedBy(const FileIdentity& code)
    {
        const std::lock_guard lock(mutex_);
        const auto found = std::find_if(classes_.begin(), classes_.end(), [&code](const Class* candidate) {
            // The image identity is worked out again for each candidate, with the lock held.
            return identityOfImageContaining(candidate->image()) == code;
        });
        return found == classes_.end() ? nullptr : *found;
    }

private:
    std::mutex mutex_;
    std::vector<Class*> classes_;
};

// Never destroyed: classes stay defined until the very end of the process.
ClassRegistry& registry()
{
    static auto* instance = new ClassRegistry;
    return *instance;
}

} // namespace

void registerClass(Class& newClass)
{
    registry().add(newClass);
}

Class* firstClassDefinedBy(const FileIdentity& code)
{
    return registry().firstDefinedBy(code);
}

} // namespace platform
