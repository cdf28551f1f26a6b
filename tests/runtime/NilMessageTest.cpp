#include <platform/Message.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace runtime_tests {

// Outside the anonymous namespace, so that the test's name stays plain.
struct SmallStruct {
    int whole;
    double fraction;
    friend bool operator==(const SmallStruct&, const SmallStruct&) = default;
};

namespace {

using platform::Object;
using platform::RefPtr;
using platform::send;
using platform::sel;

// Anything but the zero of its type, so that a nil answer cannot pass by accident.
template <class R>
R nonZero()
{
    if constexpr (std::is_same_v<R, bool>)
        return true;
    else if constexpr (std::is_same_v<R, SmallStruct>)
        return {7, 0.5};
    else if constexpr (std::is_pointer_v<R>)
        return reinterpret_cast<R>(alignof(std::max_align_t));
    else if constexpr (!std::is_void_v<R>)
        return R(7);
}

template <class R>
std::string selectorAnswering()
{
    return std::string("answer_") + typeid(R).name() + ":";
}

// Has, for every answer type, a method that counts its runs and answers a non-zero value.
class Answers final : public Object {
public:
    static int runs;

    template <class... Rs>
    static platform::Class& defineClass(::testing::Types<Rs...>)
    {
        platform::ClassBuilder<Answers> builder("NilRuleAnswers");
        (builder.template instanceMethod<&Answers::answer<Rs>>(selectorAnswering<Rs>()), ...);
        return builder.define();
    }

    static RefPtr<Answers> create(platform::Class& answersClass)
    {
        return platform::adoptRef(new Answers(answersClass));
    }

private:
    explicit Answers(platform::Class& answersClass) : Object(answersClass) {}

    template <class R>
    R answer(int)
    {
        ++runs;
        return nonZero<R>();
    }
};

int Answers::runs = 0;

using AnswerTypes = ::testing::Types<void, bool, int, double, const char*, Object*, SmallStruct>;

template <class R>
class NilMessage : public ::testing::Test {
protected:
    static platform::Class& answersClass()
    {
        static platform::Class& definition = Answers::defineClass(AnswerTypes());
        return definition;
    }

    void SetUp() override { Answers::runs = 0; }
};

TYPED_TEST_SUITE(NilMessage, AnswerTypes);

TYPED_TEST(NilMessage, RunsNothingAndAnswersTheZeroOfItsType)
{
    using R = TypeParam;
    const platform::Selector implemented = sel(selectorAnswering<R>());
    Object* const nil = nullptr;
    const RefPtr<Answers> emptyHolder;
    const char* const wrongArgument = "no method takes this";

    // Neither an unknown selector nor argument types that no method takes matter to nil.
    if constexpr (std::is_void_v<R>) {
        send<void>(nil, implemented, 1);
        send<void>(emptyHolder, implemented, 1);
        send<void>(nil, sel("noClassHasThis"));
        send<void>(nil, implemented, 1.5, wrongArgument);
    } else {
        EXPECT_EQ(send<R>(nil, implemented, 1), R{});
        EXPECT_EQ(send<R>(emptyHolder, implemented, 1), R{});
        EXPECT_EQ(send<R>(nil, sel("noClassHasThis")), R{});
        EXPECT_EQ(send<R>(nil, implemented, 1.5, wrongArgument), R{});
    }
    EXPECT_EQ(Answers::runs, 0);

    // The same message to a real receiver does run, and answers something else.
    const RefPtr<Answers> receiver = Answers::create(this->answersClass());
    if constexpr (std::is_void_v<R>) {
        send<void>(receiver, implemented, 1);
    } else {
        EXPECT_EQ(send<R>(receiver, implemented, 1), nonZero<R>());
    }
    EXPECT_EQ(Answers::runs, 1);
}

} // namespace
} // namespace runtime_tests
