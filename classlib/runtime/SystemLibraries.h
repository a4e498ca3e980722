// Libraries from the system folder only. A program of a driver CD runs from a
// folder anybody may have filled (a download folder, a copied CD): a file
// there named like a library the program loads must never be loaded in its
// place. So the programs import only the libraries the system always takes
// from its own folder, and load any other one from there by its full path.
#pragma once

#include <windows.h>

namespace cl {

// Limits every later library search of the process to the system folder;
// each program calls it first thing. The common controls of the manifest
// still come from the system's side-by-side store.
void LimitLibrarySearchToSystem();

// A library of the system folder, loaded if need be; null when there is none.
HMODULE LoadSystemLibrary(const wchar_t* name);

}  // namespace cl
