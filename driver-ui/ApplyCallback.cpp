// The apply callback of the common property sheet UI.
#include "ApplyCallback.h"
#include "ModuleGlobals.h"

LONG CALLBACK DOCUICallBack(PCPSUICBPARAM param) {
    if (param == NULL || param->Reason != CPSUICB_REASON_APPLYNOW) {
        return CPSUICB_ACTION_NONE;
    }
    UISetting* target = reinterpret_cast<UISetting*>(param->UserData);
    // A host that has set no record, or names none, gets nothing written.
    if (target == NULL || CurrentSetting == NULL) {
        return CPSUICB_ACTION_NONE;
    }
    if (!(target->ModeFlags & ModeFillOutDevMode) || target->OutDevMode == NULL) {
        return CPSUICB_ACTION_NONE;
    }
    // The whole block goes across whatever its sizes say; flags and pointers stay the target's.
    if (target != CurrentSetting) {
        CopyMemory(&target->DevMode, &CurrentSetting->DevMode, sizeof(DriverDevMode));
    }
    MergeDevMode(&target->DevMode.Public, target->TemplateDevMode, target->OutDevMode);
    param->Result = CPSUI_OK;
    return CPSUICB_ACTION_ITEMS_APPLIED;
}
