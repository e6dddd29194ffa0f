#include "LineFinder.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

// A step in brightness between neighbours larger than this is an edge of a glyph (anti-aliased grey text on a
// plain background still steps by far more).
constexpr int edgeStep = 40;
// Edges closer than this along a row join into one mark.
constexpr int joinGap = 3;
constexpr int minMarkHeight = 3;
constexpr int maxMarkHeight = 90;

struct Run
{
    int y;
    int x0;
    int x1; // inclusive
    int label;
};

struct Mark
{
    int left = 0, top = 0, right = 0, bottom = 0; // inclusive
    int pixels = 0;
    int height() const { return bottom - top + 1; }
    int width() const { return right - left + 1; }
};

int findRoot(std::vector<int> &parent, int i)
{
    while (parent[i] != i) {
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

void unite(std::vector<int> &parent, int a, int b)
{
    a = findRoot(parent, a);
    b = findRoot(parent, b);
    if (a != b)
        parent[std::max(a, b)] = std::min(a, b);
}

// Runs of edge pixels per row, joined across small gaps.
std::vector<Run> edgeRuns(const QImage &grey)
{
    std::vector<Run> runs;
    const int w = grey.width();
    const int h = grey.height();
    for (int y = 0; y < h; ++y) {
        const uchar *row = grey.constScanLine(y);
        int start = -1;
        int last = -1000;
        for (int x = 0; x + 1 < w; ++x) {
            if (std::abs(int(row[x + 1]) - int(row[x])) <= edgeStep)
                continue;
            if (start >= 0 && x - last <= joinGap + 1) {
                last = x + 1;
                continue;
            }
            if (start >= 0)
                runs.push_back({y, start, last, 0});
            start = x;
            last = x + 1;
        }
        if (start >= 0)
            runs.push_back({y, start, last, 0});
    }
    return runs;
}

std::vector<Mark> marksOf(std::vector<Run> &runs)
{
    std::vector<int> parent(runs.size());
    std::iota(parent.begin(), parent.end(), 0);
    // Runs come row by row, left to right: join each with the overlapping runs of the row above (4-connected).
    size_t previousStart = 0;
    size_t previousEnd = 0;
    for (size_t i = 0; i < runs.size();) {
        const int y = runs[i].y;
        size_t end = i;
        while (end < runs.size() && runs[end].y == y)
            ++end;
        if (previousEnd > previousStart && runs[previousStart].y == y - 1) {
            size_t j = previousStart;
            for (size_t k = i; k < end; ++k) {
                while (j < previousEnd && runs[j].x1 < runs[k].x0)
                    ++j;
                for (size_t m = j; m < previousEnd && runs[m].x0 <= runs[k].x1; ++m)
                    unite(parent, int(k), int(m));
            }
        }
        previousStart = i;
        previousEnd = end;
        i = end;
    }
    std::vector<int> index(runs.size(), -1);
    std::vector<Mark> marks;
    for (size_t i = 0; i < runs.size(); ++i) {
        const int root = findRoot(parent, int(i));
        if (index[root] < 0) {
            index[root] = int(marks.size());
            marks.push_back({runs[i].x0, runs[i].y, runs[i].x1, runs[i].y, 0});
        }
        Mark &m = marks[index[root]];
        m.left = std::min(m.left, runs[i].x0);
        m.right = std::max(m.right, runs[i].x1);
        m.top = std::min(m.top, runs[i].y);
        m.bottom = std::max(m.bottom, runs[i].y);
        m.pixels += runs[i].x1 - runs[i].x0 + 1;
    }
    return marks;
}

bool looksLikeText(const Mark &m)
{
    if (m.height() < minMarkHeight || m.height() > maxMarkHeight || m.pixels < 4)
        return false;
    // Borders and separators: long and thin.
    if (m.width() <= 4 && m.height() > 24)
        return false;
    return true;
}

} // namespace

QList<LineFinder::Line> LineFinder::find(const QImage &grey)
{
    std::vector<Run> runs = edgeRuns(grey);
    std::vector<Mark> all = marksOf(runs);
    std::vector<Mark> marks;
    std::copy_if(all.begin(), all.end(), std::back_inserter(marks), looksLikeText);
    std::sort(marks.begin(), marks.end(), [](const Mark &a, const Mark &b) { return a.left < b.left; });

    // Marks side by side on one baseline, no further apart than about a letter's height, make one line.
    std::vector<int> parent(marks.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (size_t i = 0; i < marks.size(); ++i) {
        const Mark &a = marks[i];
        for (size_t j = i + 1; j < marks.size(); ++j) {
            const Mark &b = marks[j];
            if (b.left > a.right + maxMarkHeight + 2)
                break;
            const int lower = std::min(a.height(), b.height());
            const int higher = std::max(a.height(), b.height());
            const int gap = b.left - a.right - 1;
            const int overlap = std::min(a.bottom, b.bottom) - std::max(a.top, b.top) + 1;
            if (gap > higher + 2 || overlap * 2 < lower || lower * 3 < higher)
                continue;
            unite(parent, int(i), int(j));
        }
    }

    struct Group
    {
        Mark box;
        std::vector<int> heights;
    };
    std::vector<int> groupOf(marks.size(), -1);
    std::vector<Group> groups;
    for (size_t i = 0; i < marks.size(); ++i) {
        const int root = findRoot(parent, int(i));
        if (groupOf[root] < 0) {
            groupOf[root] = int(groups.size());
            groups.push_back({marks[i], {}});
        }
        Group &g = groups[groupOf[root]];
        g.box.left = std::min(g.box.left, marks[i].left);
        g.box.right = std::max(g.box.right, marks[i].right);
        g.box.top = std::min(g.box.top, marks[i].top);
        g.box.bottom = std::max(g.box.bottom, marks[i].bottom);
        g.box.pixels += marks[i].pixels;
        g.heights.push_back(marks[i].height());
    }

    QList<Line> lines;
    for (Group &g : groups) {
        // A lone small speck is no text.
        if (g.box.width() < 4 || g.box.pixels < 12)
            continue;
        std::nth_element(g.heights.begin(), g.heights.begin() + g.heights.size() / 2, g.heights.end());
        const int median = g.heights[g.heights.size() / 2];
        lines.append({QRect(g.box.left, g.box.top, g.box.width(), g.box.height()), median});
    }
    // Reading order: rows top to bottom, where lines whose middles lie within half a line of the row's first line
    // share the row; each row left to right.
    std::sort(lines.begin(), lines.end(),
              [](const Line &a, const Line &b) { return a.box.center().y() < b.box.center().y(); });
    for (qsizetype start = 0; start < lines.size();) {
        const Line &first = lines[start];
        qsizetype end = start + 1;
        while (end < lines.size() && lines[end].box.center().y() - first.box.center().y() <=
                                         std::min(first.box.height(), lines[end].box.height()) / 2)
            ++end;
        std::sort(lines.begin() + start, lines.begin() + end,
                  [](const Line &a, const Line &b) { return a.box.left() < b.box.left(); });
        start = end;
    }
    return lines;
}
