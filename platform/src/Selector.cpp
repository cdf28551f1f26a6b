#include <platform/Selector.h>

#include <functional>
#include <mutex>
#include <string>
#include <unordered_set>

namespace platform {

namespace {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

class SelectorTable {
public:
    const char* intern(std::string_view name)
    {
        const std::lock_guard lock(mutex_);
        auto found = names_.find(name);
        if (found == names_.end())
            found = names_.emplace(name).first;
        return found->c_str();
    }

private:
    std::mutex mutex_;
    // Nodes never move, so the names' addresses stay valid for the process.
    std::unordered_set<std::string, NameHash, std::equal_to<>> names_;
};

// Never destroyed: classes keep selectors until the very end of the process.
SelectorTable& table()
{
    static auto* instance = new SelectorTable;
    return *instance;
}

} // namespace

Selector Selector::named(std::string_view name)
{
    return Selector(table().intern(name));
}

} // namespace platform
