#include "EssenceGainRule.h"

#include <algorithm>
#include <limits>

void EssenceGainRule::setTotal(int total)
{
    const std::optional<int> before = m_total;
    if (before == total)
        return;
    m_total = total;
    Q_EMIT totalChanged();
    // The first total is where the label starts from, not a rise. The difference is taken in 64 bits, so a jump
    // across the whole range cannot overflow.
    if (before && total > *before) {
        m_gain = int(std::min<qint64>(qint64(total) - *before, std::numeric_limits<int>::max()));
        Q_EMIT rose();
    }
}
