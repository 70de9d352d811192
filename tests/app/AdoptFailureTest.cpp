#include <QImage>
#include <cstdlib>
#include <limits>
#include <new>

#include "MainFormFixture.h"
#include "WindowProbe.h"

namespace drevanto {
namespace {

// Large allocations (a record's rows, roads and layouts) made while armed
// fail from the given one on; small ones, such as the toolkit makes for its
// own bookkeeping (and cannot survive failing), always succeed.
std::size_t gLargeAllocationsLeft = std::numeric_limits<std::size_t>::max();
constexpr std::size_t kLarge = 4096;

}  // namespace
}  // namespace drevanto

void* operator new(std::size_t size) {
    if (size >= drevanto::kLarge && drevanto::gLargeAllocationsLeft != std::numeric_limits<std::size_t>::max()) {
        if (drevanto::gLargeAllocationsLeft == 0) throw std::bad_alloc();
        --drevanto::gLargeAllocationsLeft;
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
// The forms that do not throw take the same heap, since what they give is
// freed by the plain delete (the toolkit's JSON reader, which reads the test
// program's screens, makes them); they never fail on purpose.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace drevanto {
namespace {

class AdoptFailureTest : public MainFormTest {
protected:
    struct Shown {
        GameRecord game;
        std::array<QString, 5> boxes;
        int gridRows = 0;
        std::vector<std::pair<QImage, QSize>> pictures;
        bool operator==(const Shown&) const = default;
    };
    Shown WhatIsShown() {
        Shown shown{form->Snapshot(), BoxTexts(), form->Ledger().GridRowCount(), {}};
        for (RoadImage* image :
             {Child<RoadImage>(*form, "ImageMainRoad"), Child<RoadImage>(*form, "ImageBigEyeRoad"),
              Child<RoadImage>(*form, "ImageSmallRoad"), Child<RoadImage>(*form, "ImageCockroachRoad")})
            shown.pictures.emplace_back(Corner(image), image->PictureSize());
        return shown;
    }
};

// A record that cannot be made ready for want of memory is not shown at all:
// the game, the ledger, the boxes and the pictures stay as they were, and
// the next try that has the memory shows it whole.
TEST_F(AdoptFailureTest, ARecordThatFailsToBePreparedLeavesTheWindowAsItWas) {
    Hands("BPPTB");
    const Shown before = WhatIsShown();
    std::string hands;
    for (int i = 0; i < 2000; ++i) hands += "BPP";
    GameRecord incoming = GameRecordWith(hands);
    incoming.OpenProfit = 5 * kMoneyScale;
    bool adopted = false;
    int failures = 0;
    for (std::size_t allowed = 0; !adopted && allowed < 200; ++allowed) {
        GameRecord copy = incoming;
        gLargeAllocationsLeft = allowed;
        try {
            form->Adopt(std::move(copy));
            adopted = true;
        } catch (const std::bad_alloc&) {
            ++failures;
        }
        gLargeAllocationsLeft = std::numeric_limits<std::size_t>::max();
        if (!adopted) {
            ASSERT_EQ(WhatIsShown(), before) << "failing large allocation " << allowed;
        }
    }
    EXPECT_GT(failures, 0);
    ASSERT_TRUE(adopted);
    EXPECT_EQ(form->Snapshot(), incoming);
    EXPECT_EQ(form->Ledger().GridRowCount(), 6001);
}

}  // namespace
}  // namespace drevanto
