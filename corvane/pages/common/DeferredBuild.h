#pragma once

#include <functional>
#include <utility>

namespace pages {

// The build of a page part's controls, run once, the first time anything
// reaches for one of them or the page is first shown. The pages wait hidden
// until a configuration is loaded, so the window opens without them.
class DeferredBuild {
public:
    // What builds the page; the window sets it while it creates its frame.
    void Prepare(std::function<void()> build)
    {
        m_build = std::move(build);
        m_done = false;
    }

    // Runs the build unless it has run or is running. A control reached
    // while its own page is being built is reached as it stands.
    void Ensure() const
    {
        if (m_done || !m_build)
            return;
        m_done = true;
        std::function<void()> build = std::move(m_build);
        m_build = nullptr;
        build();
    }

    bool Done() const { return m_done; }

private:
    mutable std::function<void()> m_build;
    mutable bool m_done = false;
};

} // namespace pages
