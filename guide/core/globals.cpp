#include "globals.h"

CString g_AppDir(".");
CString g_DataDir(".");
CString g_CourseIniPath;
CString g_CourseIniSection("vesk");
CString g_SnapshotDir;
CString g_InstallDir;
CString g_YangshiIniPath(".//findpic//yangshi.ini");
CString g_AdjustLayerIniPath(".//findpic//tiaozhengtuceng.ini");
CString g_CourseDataRoot;
CString g_CourseName;
CString g_CoursePath;
CString g_CurrentLessonName;

CMainWnd* g_MainWnd = nullptr;
int g_NoobMode = 0;
int g_PackageDownloadNeeded = 0;
CString g_str_down_load_addr;
int g_SlidesDownloadNeeded = 0;
CString g_SlidesUrl;
CString g_font1_download_url;
CString g_font1_name;
CString g_font2_download_url;
CString g_font2_name;
CString g_font2_data_siaze;
CString g_font3_download_url;
CString g_font3_name;
int g_CourseUnpacked = 0;
int g_CourseUnpackResult = 0;

double g_DisplayScalePercent = 100.0;
CRect g_PhotoshopRect;

int g_CurrentStep = 1;
int g_StepCount = -1;
int g_NewbieMode = 1;
CString g_step_name;
int g_bRadio = 0;
int g_DemoMayRun = 1;
int g_HintsEnabled = 1;
int g_go_next_step = 0;
int g_b_make_i_to_add = 0;

int g_StopVoice = 0;
int g_PauseRequest = 0;
int g_RedoStepRequest = 0;
int g_IgnoreLearnerClicks = 0;
int g_HistoryChoicePending = 1;
int g_StepPanelShown = 0;
int g_StepConfirmed = 0;
int g_DoneButtonsShown = 0;
int g_KeepDoneButton = 0;
int g_TipConfirmed = 0;
int g_ShortcutTipShown = 0;
int g_FinishRequest = 0;
int g_ReplayRequest = 0;
int g_SkipRequest = 0;
int g_TeacherBarShown = 0;

CFileInfoArray g_DocumentList;
CLayerInfoArray g_SelectedLayers;
File_info g_FileInfo;
HANDLE g_LayerInfoMutex = nullptr;
CString g_file_name_wenjian;
CString g_file_name_str;
CString g_doing_layer;
int G_NUM = 0;
int G_select_few_layer = 0;
CString G_str_num_last_operate;
CString g_CurrentToolId;
CList<Pic_str_int, const Pic_str_int&> g_PicList;
CArray<int, int> g_DocumentTabPositions;

int g_standard_x = 0;
int g_standard_y = 0;
int G_tuceng_begin_x = 0;
int G_tuceng_begin_y = 0;
int g_ps_huabu_width = 0;
int g_ps_huabu_height = 0;
CString g_str_last_map_name;
CString g_strYangShiName;
int g_show_dia = 0;
int g_press_key_time_t = 0;
int g_shisheqi_exist = 0;
int g_b_check_yalidaxiao = 0;
CString str_fast_key_name;
char* g_key_press_name = new char[KEY_PRESS_NAME_SIZE]();

CMenuList g_MenuList;

int g_ScreenWidth = 0;
int g_ScreenHeight = 0;
int g_PhotoshopReady = 0;
int g_LeftButtonDown = 0;
int g_FrameClicked = 0;
int g_KeepTipOnClick = 0;
int g_TipAwaitsNext = 0;
int g_GuidedVoiceOn = 0;
int g_DragToOtherDocActive = 0;
int g_DemoTakenOver = 0;
int g_GradientStopClickX = -1;
int g_ShadowRestoreMainPic = 0;
int g_bAdjustPicUntouched = 0;
int g_AdjustPicShown = 0;
int g_bAdjustAllPagesSeen = 0;
