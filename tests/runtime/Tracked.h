#pragma once

#include <platform/Class.h>
#include <platform/RefPtr.h>

#include <functional>
#include <string>

namespace runtime_tests {

// An object of the class "Tracked" that knows its label, counts the live instances, and writes its
// destruction to the transcript. An action given at creation runs inside the destructor, for tests of
// what a release may set off.
class Tracked final : public platform::Object {
public:
    static platform::Class& classObject();
    // A new object whose one reference the caller owns.
    static Tracked* make(std::string label, std::function<void()> onDestroy = {});
    static platform::RefPtr<Tracked> create(std::string label, std::function<void()> onDestroy = {});
    static int live();

    const std::string& label() const { return label_; }

private:
    Tracked(std::string label, std::function<void()> onDestroy);
    ~Tracked() override;

    std::string label_;
    std::function<void()> onDestroy_;
};

} // namespace runtime_tests
