#pragma once

// The draw-and-ask canvas of a held look; created empty.
class DrawCanvas
{
public:
    bool isCancelled() const { return m_cancelled; }

private:
    bool m_cancelled = false;
};
