// The stand-in editor the road's guided lesson runs over: one document (the
// beach picture on the canvas), the menus the lesson opens, the tool column,
// the Layers panel that starts with the Background layer alone, and the
// dialogs its steps bring and close (Layer Style, Levels, Gaussian Blur,
// Save As into the course's material folder).
#pragma once

#include <windows.h>

#include <string>

// The OK button of the lesson's dialogs (each a panel window of the editor
// at one place), which the learner clicks once the dialog is set.
extern const POINT kRoadDialogOk;
// A place of the dialogs' face away from their controls.
extern const POINT kRoadDialogFace;

// The course's data folder as the client keeps it (the lesson temp folder
// in the learner's Documents), its material folder, where the lesson's Save
// As puts the postcard, and that file's name.
std::string RoadCourseFolder();
std::string RoadMaterialFolder();
extern const char kRoadSavedFile[];

// Writes the templates the scene paints into the install's findpic folder
// (where the client looks for them) and gives the scenario. false when a
// file could not be written.
bool WriteRoadScene(const std::string& installFolder, std::string& scenario);
