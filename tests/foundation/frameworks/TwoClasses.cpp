// A framework that defines two classes, in this order, when its code loads: the first is its principal
// class.
#include <platform/Class.h>

namespace {

[[maybe_unused]] const platform::Class& firstClass =
    platform::ClassBuilder<platform::Object>("FirstOfTwo").define();
[[maybe_unused]] const platform::Class& secondClass =
    platform::ClassBuilder<platform::Object>("SecondOfTwo").define();

} // namespace
