#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "ProfileFile.h"
#include "SettingsFile.h"

namespace drevanto {
namespace {

// The settings file of a user who filled each stake box with ten presets:
// six colours and thirty presets, a few dozen keys in four sections.
QStringList TenPresets(int first) {
    QStringList presets;
    for (int i = 0; i < 10; ++i) presets.append(QString::number((first + i) * 100));
    return presets;
}

const QByteArray& SettingsBytes() {
    static const QByteArray bytes = [] {
        ProfileFile file = ProfileFile::FromBytes(QByteArray());
        WriteSettings(file, RoadPalette(), TenPresets(1), TenPresets(11), TenPresets(21));
        return file.ToBytes();
    }();
    return bytes;
}

// Reading the settings at start: the file parsed, every colour and preset looked up.
void BM_SettingsRead(benchmark::State& state) {
    for (auto _ : state) {
        Settings settings = ReadSettings(ProfileFile::FromBytes(SettingsBytes()));
        benchmark::DoNotOptimize(settings);
    }
}
BENCHMARK(BM_SettingsRead)->Unit(benchmark::kMicrosecond);

// Saving the setup dialog's choices: the file parsed, every entry written, the bytes made.
void BM_SettingsWrite(benchmark::State& state) {
    for (auto _ : state) {
        ProfileFile file = ProfileFile::FromBytes(SettingsBytes());
        WriteSettings(file, RoadPalette(), TenPresets(2), TenPresets(12), TenPresets(22));
        QByteArray bytes = file.ToBytes();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMicrosecond);

// One section of n keys, each looked up once, as the INI fuzz target checks
// every entry of its input against the reference reader; named keys, or
// keys "0" onwards as preset lists have them. A 64 KiB input holds some
// eight thousand such entries.
QByteArray SectionOfKeys(int count, bool numbered) {
    QByteArray bytes = "[Section]\r\n";
    for (int i = 0; i < count; ++i) {
        bytes += numbered ? QByteArray::number(i) : "key" + QByteArray::number(i);
        bytes += "=" + QByteArray::number(i * 7) + "\r\n";
    }
    return bytes;
}

void EveryKeyLookedUp(benchmark::State& state, bool numbered) {
    const int count = int(state.range(0));
    const QByteArray bytes = SectionOfKeys(count, numbered);
    QStringList keys;
    for (int i = 0; i < count; ++i)
        keys.append(numbered ? QString::number(i) : QStringLiteral("key") + QString::number(i));
    const QString section = QStringLiteral("Section");
    for (auto _ : state) {
        const ProfileFile file = ProfileFile::FromBytes(bytes);
        for (const QString& key : keys) benchmark::DoNotOptimize(file.ReadValue(section, key));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * count);
}

void BM_EveryNamedKeyLookedUp(benchmark::State& state) { EveryKeyLookedUp(state, false); }
void BM_EveryNumberedKeyLookedUp(benchmark::State& state) { EveryKeyLookedUp(state, true); }
BENCHMARK(BM_EveryNamedKeyLookedUp)->Arg(32)->Arg(8192)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EveryNumberedKeyLookedUp)->Arg(32)->Arg(8192)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace drevanto
