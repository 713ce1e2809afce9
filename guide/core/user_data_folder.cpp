#include "user_data_folder.h"

#include "shell_folders.h"

CString UserDataBaseFolder() {
    char documents[1024] = {};
    if (GetDocumentsPath(documents) && documents[0]) return CString(documents);
    return CString("C:\\Program Files (x86)");
}
