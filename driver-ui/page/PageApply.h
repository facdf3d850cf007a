#pragma once
// Applying the settings page to the record.

// Writes the paper, paper saving and the two option boxes into the record at CurrentSetting, and
// the printer's defaults when the record's mode flags ask for it.
void ApplySettingsPage();
