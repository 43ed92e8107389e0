// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

#include <utility>

namespace varen::core {

// A top-level window that a command object opens and owns. Such windows have no parent (so that
// they stay while the main window sits in the tray), so nothing else deletes them: the owner's end
// does, unless the window has already gone (one that deletes itself on close).
template <typename Window> class OwnedWindow {
public:
    OwnedWindow() = default;
    explicit OwnedWindow(Window* window) : window_(window) {}
    ~OwnedWindow()
    {
        static_assert(sizeof(Window) > 0, "the owner's destructor must see the window's class");
        delete window_.data();
    }
    OwnedWindow(const OwnedWindow&) = delete;
    OwnedWindow& operator=(const OwnedWindow&) = delete;
    OwnedWindow(OwnedWindow&& other) noexcept : window_(std::exchange(other.window_, nullptr)) {}
    OwnedWindow& operator=(OwnedWindow&& other) noexcept
    {
        reset(std::exchange(other.window_, nullptr));
        return *this;
    }

    // Deletes the window held, if any, and holds `window` instead.
    void reset(Window* window = nullptr)
    {
        Window* old = window_.data();
        window_ = window;
        if (old != window)
            delete old;
    }

    // Lets go of the window without deleting it: one that deletes itself once closed.
    Window* release() { return std::exchange(window_, nullptr).data(); }

    Window* get() const { return window_.data(); }
    Window* operator->() const { return window_.data(); }
    operator Window*() const { return window_.data(); } // NOLINT(google-explicit-constructor): used as the window it holds

private:
    QPointer<Window> window_;
};

} // namespace varen::core
