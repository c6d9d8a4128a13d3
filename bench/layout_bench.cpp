// The window layout engine. Targets: an idle window of 50 elements ticks in under 20 µs, loading
// and layout grow linearly, and 10,000 elements are laid out in under 5 ms.

#include <benchmark/benchmark.h>

#include "layout/engine.h"
#include "support/allocations.h"
#include "support/rig.h"

namespace {

constexpr base::Rect room{0, 0, 960, 540};

/// Rows of five elements each.
std::string document(std::int64_t elements, const std::string& tag = "canvas") {
    // The tag names the container around the rows, so the same rows can be measured in a plain
    // canvas or in a scroll box.
    std::string text =
        "<styles>row:{height:min;}word:{font:@f_text;padding-left:4;}</styles><layout><" + tag +
        ">";
    // The multielement counts as one of the five beside its label, arrow, text box and button, so
    // 50 gives 10 rows and 25,000 gives 5,000. A count that is no multiple of five is rounded up
    // to the next.
    for (std::int64_t made = 0; made < elements; made += 5) {
        text +=
            "<multielement style[row]><label style[word]>Name</label><arrow />"
            "<textbox name[box]>Pell</textbox><button hover[word]>Go</button></multielement>";
    }
    return text + "</" + tag + "></layout>";
}

struct Fixture {
    // Declared before the engine, which is built on its runtime and must be destroyed first.
    support::RuntimeRig rig;
    layout::Engine engine{rig.runtime};
};

void tick(benchmark::State& state, const std::string& text) {
    Fixture fixture;
    layout::Engine& engine = fixture.engine;
    const auto root = engine.wle_load(text);
    engine.text_boxes.wle_focus(engine.elements.wle_find(root, "box"));
    // These ticks run before the timing and before the allocation count is taken, so the work of
    // the first ticks enters neither figure.
    for (int i = 0; i < 60; ++i) engine.wle_tick(root, room);
    const auto before = support::allocation_count();
    for (auto _ : state) engine.wle_tick(root, room);
    // The total is divided by the iterations: 300 allocations over 100 ticks are reported as 3.
    state.counters["allocations"] = {static_cast<double>(support::allocation_count() - before),
                                     benchmark::Counter::kAvgIterations};
}

void idle_tick_of_50_elements(benchmark::State& state) {
    tick(state, document(50));
}
BENCHMARK(idle_tick_of_50_elements)->Unit(benchmark::kMicrosecond);

void scroll_box_tick_of_5000_rows(benchmark::State& state) {
    tick(state, document(25'000, "scrollbox"));
}
BENCHMARK(scroll_box_tick_of_5000_rows)->Unit(benchmark::kMicrosecond);

void lay_out(benchmark::State& state) {
    Fixture fixture;
    const auto root = fixture.engine.wle_load(document(state.range(0)));
    // The document is loaded once, outside the loop, so only positioning is timed.
    for (auto _ : state) fixture.engine.wle_position(root, room);
}
BENCHMARK(lay_out)->Arg(100)->Arg(1000)->Arg(10'000)->Unit(benchmark::kMillisecond);

void load_and_destroy(benchmark::State& state) {
    Fixture fixture;
    const std::string text = document(state.range(0));
    // Each tree is destroyed in the iteration that loaded it, so trees do not pile up in the
    // engine.
    for (auto _ : state) fixture.engine.wle_destroy(fixture.engine.wle_load(text));
}
BENCHMARK(load_and_destroy)->Arg(100)->Arg(1000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
