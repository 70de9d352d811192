#include "DiskSync.h"

#include "FileSystem.h"

namespace drevanto {

DiskSync::DiskSync() : thread_([this] { Run(); }) {}

DiskSync::~DiskSync() {
    {
        std::lock_guard<std::mutex> hold(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void DiskSync::Request(int handle) {
    {
        std::lock_guard<std::mutex> hold(mutex_);
        handle_ = handle;
        pending_ = true;
    }
    changed_.notify_all();
}

void DiskSync::Wait() {
    std::unique_lock<std::mutex> hold(mutex_);
    changed_.wait(hold, [this] { return !pending_ && !busy_; });
}

bool DiskSync::TakeFailure() {
    std::lock_guard<std::mutex> hold(mutex_);
    const bool failed = failed_;
    failed_ = false;
    return failed;
}

void DiskSync::Run() {
    std::unique_lock<std::mutex> hold(mutex_);
    for (;;) {
        changed_.wait(hold, [this] { return pending_ || stop_; });
        if (pending_) {
            const int handle = handle_;
            pending_ = false;
            busy_ = true;
            hold.unlock();
            const bool synced = FileSystem::Current().Sync(handle);
            hold.lock();
            if (!synced) failed_ = true;
            busy_ = false;
            changed_.notify_all();
        } else if (stop_) {
            return;
        }
    }
}

}  // namespace drevanto
