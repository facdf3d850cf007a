#pragma once

#include <functional>

// Root of the layer's objects, so that an event can name the object that raised it.
class TObject {
  public:
    virtual ~TObject() = default;
};

// An event handler: takes the object that raised the event and returns nothing.
using TNotifyEvent = std::function<void(TObject* Sender)>;
