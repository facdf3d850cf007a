#pragma once

#include <functional>

#include "Object.h"

// Runs one event handler as the message loop runs every event: an error that ends it is shown in
// the default error box of the application, and the program goes on in the state it had.
void RunGuarded(const std::function<void()>& work);

inline void Fire(const TNotifyEvent& event, TObject* sender) {
    if (event)
        RunGuarded([&] { event(sender); });
}
