// The art generator's maps, which dominate the build's art step: one landscape (mission 0)
// and one board (mission 58, the longest board road), each painted whole from its layout.
// The generator paints its thirty maps on two threads, so the art step waits about fifteen
// times one map.
#include <benchmark/benchmark.h>

#include "maps/MapLayout.h"
#include "maps/MapPainter.h"

namespace {

void paint(benchmark::State& state, int map) {
    const MapLayout layout = layoutForMap(map);
    for (auto _ : state) {
        ArtFrame f = paintMap(layout);
        benchmark::DoNotOptimize(f.rgba.data());
    }
}

void BM_PaintLandscapeMap(benchmark::State& state) { paint(state, 0); }
void BM_PaintBoardMap(benchmark::State& state) { paint(state, 58); }

BENCHMARK(BM_PaintLandscapeMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintBoardMap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
