#include "PageApply.h"

// Not built yet: an apply writes nothing.
void ApplySettingsPage() {}
