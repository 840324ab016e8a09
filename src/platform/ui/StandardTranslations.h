#pragma once
// Qt's own texts (standard buttons, file dialogs, the edit fields' context
// menus) in the interface's language.

// Installs Qt's Russian translations into the running application, once.
// Where the system holds none, Qt's texts stay in English.
void InstallStandardTranslations();
