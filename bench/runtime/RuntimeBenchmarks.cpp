/*
 * Measures the runtime's cost per operation: a message that reaches a method, a message to nil, a
 * retain and release pair, and an autorelease scope opened and closed around one object. Counter
 * is the receiver class, defined on first use. Each benchmark except the nil one creates one
 * adopted Counter and loops on it.
 */
#include <platform/AutoreleasePool.h>
#include <platform/Message.h>

#include <benchmark/benchmark.h>

namespace {

using platform::Class;
using platform::Object;
using platform::RefPtr;
using platform::send;

class Counter final : public Object {
public:
    static Class& classObject()
    {
        // The function-local static defines and registers the class once, on the first call. The
        // constructor needs it, so create() triggers it.
        static Class& definition =
            platform::ClassBuilder<Counter>("Counter").instanceMethod<&Counter::add>("add:").define();
        return definition;
    }
    static RefPtr<Counter> create() { return platform::adoptRef(new Counter); }

private:
    Counter() : Object(classObject()) {}
    // Answers the running total: with amount 1, after three rounds it is 3.
    int add(int amount) { return total_ += amount; }

    int total_ = 0;
};

// Selectors are looked up once, as compiled code has them ready.
void sendAdd(benchmark::State& state, Object* receiver)
{
    const platform::Selector add = platform::sel("add:");
    int amount = 1;
    for (auto _ : state) {
        // These calls make receiver, amount and the answer look used and changed, so the send is
        // neither hoisted out of the loop nor dropped.
        benchmark::DoNotOptimize(receiver);
        benchmark::DoNotOptimize(amount);
        benchmark::DoNotOptimize(send<int>(receiver, add, amount));
    }
}

void messageToMethod(benchmark::State& state)
{
    const RefPtr<Counter> counter = Counter::create();
    sendAdd(state, counter.get());
}
BENCHMARK(messageToMethod);

void messageToNil(benchmark::State& state)
{
    // The nil test in send answers int() before any method lookup, so only that test is timed.
    sendAdd(state, nullptr);
}
BENCHMARK(messageToNil);

void retainRelease(benchmark::State& state)
{
    const RefPtr<Counter> counter = Counter::create();
    Object* object = counter.get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(object);
        // The counter's own reference keeps the count at 1 or more, so release never reaches
        // destruction.
        object->retain();
        object->release();
    }
}
BENCHMARK(retainRelease);

// The reference that the scope gives up is one taken for it, so the object outlives every round.
void scopeRoundTrip(benchmark::State& state)
{
    const RefPtr<Counter> counter = Counter::create();
    Object* object = counter.get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(object);
        // Each round opens a scope and hands the extra reference to it; the pop releases that
        // reference.
        void* const scope = objc_autoreleasePoolPush();
        object->retain();
        object->autorelease();
        objc_autoreleasePoolPop(scope);
    }
}
BENCHMARK(scopeRoundTrip);

} // namespace
