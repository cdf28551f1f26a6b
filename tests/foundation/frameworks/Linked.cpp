// A framework that the test executable links at start-up. Its one class is its principal class.
#include <platform/Class.h>

namespace {

[[maybe_unused]] const platform::Class& linkedClass =
    platform::ClassBuilder<platform::Object>("LinkedFrameworkClass").define();

} // namespace
