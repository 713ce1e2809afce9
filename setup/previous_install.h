// Clearing away an earlier installation before the payload is unpacked.
#pragma once

// Stops the launcher and the guide client (and waits for them), deletes the
// product's shortcuts, its URL protocol, its Quick Launch folder and Start-menu
// group, the earlier program folder "<InstallLocation>\PS" when the uninstall
// entry names a well-formed install location, and the uninstall entry. Asks
// nothing and reports nothing; every step runs whatever the ones before did.
void RemovePreviousInstall();
