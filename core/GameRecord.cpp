#include "GameRecord.h"

#include <algorithm>

namespace drevanto {

const HandCards* GameRecord::CardsOf(int hand) const {
    const auto found = std::lower_bound(Cards.begin(), Cards.end(), hand,
                                        [](const HandCards& c, int h) { return c.hand < h; });
    return found != Cards.end() && found->hand == hand ? &*found : nullptr;
}

int GameRecord::ShoeOf(int hand) const {
    return FirstShoe + static_cast<int>(std::upper_bound(ShoeStarts.begin(), ShoeStarts.end(), hand) -
                                        ShoeStarts.begin());
}

bool GameRecord::StartsShoe(int hand) const {
    return std::binary_search(ShoeStarts.begin(), ShoeStarts.end(), hand);
}

bool GameRecord::HasDealing() const {
    return !Marks.empty() || !Cards.empty() || FirstShoe != 1 || !ShoeStarts.empty() ||
           CurrentShoe != Shoe() || !Burned.empty();
}

}  // namespace drevanto
