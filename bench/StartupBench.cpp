// Start-up of the main window against a baseline window that shows the same
// two faces: each iteration starts both as fresh processes, alternately, and
// the counters give the median first-frame times and their ratio.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QString>
#include <algorithm>
#include <vector>

namespace {

double FirstFrameMs(const char* which) {
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(DREVANTO_STARTUP_PROBE), {QString::fromLatin1(which)});
    if (!probe.waitForFinished(30000)) return -1;
    return QString::fromLatin1(probe.readAllStandardOutput()).trimmed().toDouble();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void BM_StartupAgainstBaseline(benchmark::State& state) {
    std::vector<double> window, baseline;
    for (auto _ : state) {
        baseline.push_back(FirstFrameMs("baseline"));
        window.push_back(FirstFrameMs("window"));
    }
    const double w = Median(window), b = Median(baseline);
    state.counters["window_ms"] = w;
    state.counters["baseline_ms"] = b;
    state.counters["ratio"] = b > 0 ? w / b : 0;
}
BENCHMARK(BM_StartupAgainstBaseline)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
