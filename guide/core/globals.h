// The guide client's process-wide state: every global that the core, the
// Photoshop interface, the guidance, the runner and the windows share.
//
// Threads read and write these without locks (waits are polling loops); the
// document model is guarded by g_LayerInfoMutex where its users say so.
// Initial values are those the program starts with; the start-up and the
// lesson runner set the rest.
#pragma once

#include <windows.h>

#include "carray.h"
#include "cstring.h"
#include "geometry.h"
#include "menu_list.h"
#include "records.h"

class CMainWnd;

// ---- Folders, files and the lesson script ---------------------------------
extern CString g_AppDir;               // "."; program folder (findpic, voice)
extern CString g_DataDir;              // "."; lesson data folder (截图, voice\小白模式, findpic)
extern CString g_CourseIniPath;        // ""; the current lesson script
extern CString g_CourseIniSection;     // "vesk"; the script's section and key prefix
extern CString g_SnapshotDir;          // ""; Documents\vesk\noob\ (ends with '\')
extern CString g_InstallDir;           // ""; install folder from the URL-protocol registration
extern CString g_YangshiIniPath;       // ".//findpic//yangshi.ini"; layer-style pages
extern CString g_AdjustLayerIniPath;   // ".//findpic//tiaozhengtuceng.ini"; adjustment-layer pages
extern CString g_CourseDataRoot;       // ""; data drive "X:" or the Documents folder
extern CString g_CourseName;           // ""; course folder name under Vesk\PS
extern CString g_CoursePath;           // ""; course argument of the command line (no '#' suffix)
extern CString g_CurrentLessonName;    // ""; name of the current lesson

// ---- Start-up, course package and downloads --------------------------------
extern CMainWnd* g_MainWnd;            // null until the start-up makes the main bar
extern int g_NoobMode;                 // 0; 1 "#Noob", 2 "#NoobBack"
extern int g_PackageDownloadNeeded;    // 0
extern CString g_str_down_load_addr;   // ""; address of the course package
extern int g_SlidesDownloadNeeded;     // 0
extern CString g_SlidesUrl;            // ""
extern CString g_font1_download_url;   // ""
extern CString g_font1_name;           // ""
extern CString g_font2_download_url;   // ""
extern CString g_font2_name;           // ""
extern CString g_font2_data_siaze;     // ""; kept with the lesson state under this spelling
extern CString g_font3_download_url;   // ""
extern CString g_font3_name;           // ""
extern int g_CourseUnpacked;           // 0; 1 once the course package is unpacked
extern int g_CourseUnpackResult;       // 0; with g_CourseUnpacked: 1 unpacked, 0 failed

// ---- Display --------------------------------------------------------------
extern double g_DisplayScalePercent;   // 100.0; AppliedDPI x 1.041666
extern CRect g_PhotoshopRect;          // Photoshop's main window rectangle at lesson start

// ---- Lesson progress and modes --------------------------------------------
extern int g_CurrentStep;              // 1; 0-based index of the step in progress
extern int g_StepCount;                // -1; steps of the lesson
extern int g_NewbieMode;               // 1; 1 in a novice lesson
extern CString g_step_name;            // ""; label of the step after which to resume
extern int g_bRadio;                   // 0; 1 while the step is a teacher demonstration
extern int g_DemoMayRun;               // 1; cleared when the learner takes over
extern int g_HintsEnabled;             // 1; spoken and shown hints on
extern int g_go_next_step;             // 0
extern int g_b_make_i_to_add;          // 0

// ---- Requests and flags between threads and windows ------------------------
extern int g_StopVoice;                // 0; 1 cuts the voice prompt short
extern int g_PauseRequest;             // 0
extern int g_RedoStepRequest;          // 0
extern int g_IgnoreLearnerClicks;      // 0; the mouse hook only stops the voice
extern int g_HistoryChoicePending;     // 1; step-back threads wait while 1
extern int g_StepPanelShown;           // 0
extern int g_StepConfirmed;            // 0
extern int g_DoneButtonsShown;         // 0
extern int g_KeepDoneButton;           // 0
extern int g_TipConfirmed;             // 0
extern int g_ShortcutTipShown;         // 0
extern int g_FinishRequest;            // 0
extern int g_ReplayRequest;            // 0
extern int g_SkipRequest;              // 0
extern int g_TeacherBarShown;          // 0

// ---- Document model -------------------------------------------------------
extern CFileInfoArray g_DocumentList;  // one File_info per open document
extern CLayerInfoArray g_SelectedLayers;
extern File_info g_FileInfo;           // the document registered last
extern HANDLE g_LayerInfoMutex;        // null until the main window creates it
extern CString g_file_name_wenjian;    // ""; current document's name
extern CString g_file_name_str;        // ""; document registered last
extern CString g_doing_layer;          // ""; layer being worked on
extern int G_NUM;                      // 0; order number of that layer
extern int G_select_few_layer;         // 0; non-zero during a multiple selection
extern CString G_str_num_last_operate; // ""
extern CString g_CurrentToolId;        // ""; decimal id of the tool selected last
extern CList<Pic_str_int, const Pic_str_int&> g_PicList;  // tool number and picture, file order
extern CArray<int, int> g_DocumentTabPositions;          // x of each document tab, left to right

// ---- Geometry and step values kept with the lesson state -------------------
extern int g_standard_x;               // 0; offset added to recorded coordinates
extern int g_standard_y;               // 0
extern int G_tuceng_begin_x;           // 0; Layers-panel anchor (icon x - 15)
extern int G_tuceng_begin_y;           // 0; (icon y + 22); 0: not found yet
extern int g_ps_huabu_width;           // 0; canvas size from the status bar
extern int g_ps_huabu_height;          // 0
extern CString g_str_last_map_name;    // ""
extern CString g_strYangShiName;       // ""; layer style or adjustment of the step
extern int g_show_dia;                 // 0
extern int g_press_key_time_t;         // 0; press counter of the shortcut step
extern int g_shisheqi_exist;           // 0
extern int g_b_check_yalidaxiao;       // 0
extern CString str_fast_key_name;      // ""
// The key combination ("%d,%d,%d") the key-checking threads wait for: a
// zeroed 100-byte buffer allocated (new[]) by the static initialiser. Threads
// may still read it while the program closes, so it is never freed.
enum { KEY_PRESS_NAME_SIZE = 100 };
extern char* g_key_press_name;

// ---- Menus ----------------------------------------------------------------
extern CMenuList g_MenuList;           // from MenuList.ini, file order

// ---- Photoshop interface: screen, plug-in start and the mouse hook ---------
extern int g_ScreenWidth;              // 0; SM_CXFULLSCREEN, set at start-up
extern int g_ScreenHeight;             // 0; SM_CYFULLSCREEN, set at start-up
extern int g_PhotoshopReady;           // 0; 1 once the start-up thread has prepared Photoshop
extern int g_LeftButtonDown;           // 0; 1 while the learner holds the left button (hook)
extern int g_FrameClicked;             // 0; 1 when a click ended the menu-frame wait (hook)
extern int g_KeepTipOnClick;           // 0; 1: the hook leaves the step bubble up
extern int g_TipAwaitsNext;            // 0; 1 while the bubble shows its next-step line
extern int g_GuidedVoiceOn;            // 0; voice of a guided step; a click clears it
extern int g_DragToOtherDocActive;     // 0; 1 while a drag into another document is guided
extern int g_DemoTakenOver;            // 0; 1 after the learner took over a demonstration
extern int g_GradientStopClickX;       // -1; x of a press in the gradient editor's stop strip
extern int g_ShadowRestoreMainPic;     // 0; 1 asks the comparison window for its main picture
extern int g_bAdjustPicUntouched;      // 0; cleared by every left press
extern int g_AdjustPicShown;           // 0; 1 while the adjustment-layer teacher picture is up
extern int g_bAdjustAllPagesSeen;      // 0; 1 once every page of that picture was shown
