#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace drevanto {

// Takes a file's written bytes to the disk on a thread of its own: asked
// after each entry, it syncs once for however many entries came meanwhile,
// so that the window never waits for the disk. A sync that fails is kept
// until asked for: the entries it was to keep may not outlive a power cut.
class DiskSync {
public:
    DiskSync();
    ~DiskSync();
    DiskSync(const DiskSync&) = delete;
    DiskSync& operator=(const DiskSync&) = delete;

    void Request(int handle);
    // Waits until what was asked is on the disk (before the file is closed).
    void Wait();
    // Whether a sync failed since the last time this was asked.
    bool TakeFailure();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    int handle_ = -1;
    bool pending_ = false;
    bool busy_ = false;
    bool stop_ = false;
    bool failed_ = false;
    std::thread thread_;
};

}  // namespace drevanto
