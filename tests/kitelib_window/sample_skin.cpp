#include "sample_skin.h"

#include "skin_fixture.h"

namespace {

std::string Rows()
{
    std::string rows;
    for (int i = 1; i <= 10; i++)
        rows += "<Label name=\"row" + std::to_string(i) + "\" height=\"24\" text=\"row " + std::to_string(i) +
                "\" bkcolor=\"#FFE0E8F0\" textpadding=\"6,0,0,0\"/>";
    return rows;
}

}  // namespace

std::string SampleSkinText()
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<Window size=\"400,300\" sizebox=\"4,4,4,4\" caption=\"0,0,0,32\" mininfo=\"200,150\">"
           "<Font id=\"1\" name=\"Tahoma\" size=\"16\" bold=\"true\"/>"
           "<Image name=\"probe_n.png\"/>"
           "<Default name=\"VScrollBar\" value=\"width=&quot;14&quot; button1normalimage=&quot;bar_btn.png&quot; "
           "button2normalimage=&quot;bar_btn.png&quot; thumbnormalimage=&quot;bar_thumb.png&quot; "
           "bknormalimage=&quot;bar_bk.png&quot;\"/>"
           // A value that names a style applies the style, even as a name:
           // styles keep names of their own.
           "<Style name=\"probestyle\" value=\"normalimage=&quot;probe_n.png&quot; hotimage=&quot;probe_h.png&quot; "
           "pushedimage=&quot;probe_p.png&quot; disabledimage=&quot;probe_d.png&quot;\"/>"
           "<VerticalLayout name=\"root\" bkcolor=\"#FFF4F4F4\">"
           "<HorizontalLayout name=\"caption\" height=\"32\" bkcolor=\"#FF2F5D8A\">"
           "<Label name=\"title\" text=\"Kite window\" textcolor=\"#FFFFFFFF\" font=\"1\" textpadding=\"10,0,0,0\"/>"
           "<Button name=\"minbtn\" width=\"32\" normalimage=\"min.png\"/>"
           "<Button name=\"maxbtn\" width=\"32\" stateimage=\"max.png\" statecount=\"4\"/>"
           "<Button name=\"restorebtn\" width=\"32\" visible=\"false\" normalimage=\"restore.png\"/>"
           "<Button name=\"closebtn\" width=\"32\" normalimage=\"close_n.png\" hotimage=\"close_h.png\"/>"
           "</HorizontalLayout>"
           "<HorizontalLayout inset=\"8,8,8,8\" childpadding=\"8\">"
           "<VerticalLayout name=\"list\" width=\"180\" vscrollbar=\"true\" bkcolor=\"#FFFFFFFF\" inset=\"2,2,2,2\" "
           "childpadding=\"2\">" +
           Rows() +
           "<Include source=\"row.xml\" count=\"10\"/>"
           "</VerticalLayout>"
           "<VerticalLayout childpadding=\"8\">"
           "<Label name=\"greeting\" height=\"30\" text=\"Hello, Kite\" textcolor=\"#FF0000C0\" font=\"1\"/>"
           "<Button name=\"probe\" height=\"40\" style=\"probestyle\" text=\"Probe\" textcolor=\"#FFFFFFFF\"/>"
           "<Button name=\"off\" height=\"40\" enabled=\"false\" style=\"probestyle\"/>"
           "<Text name=\"about\" height=\"40\" showhtml=\"true\" text=\"See {a help}the help{/a} page.\"/>"
           "<ChildLayout name=\"part\" height=\"24\" xmlfile=\"part.xml\"/>"
           "<FadeButton name=\"fade\" height=\"24\" normalimage=\"probe_n.png\" hotimage=\"probe_h.png\"/>"
           "<Control/>"
           "</VerticalLayout></HorizontalLayout></VerticalLayout></Window>";
}

bool WriteSampleSkin(const std::string& folder)
{
    using namespace sample;
    const auto opaque = [](unsigned rgb) { return 0xFF000000u | rgb; };
    return WriteText(folder + "skin.xml", SampleSkinText()) &&
           WriteText(folder + "row.xml",
                     "<Window><Label height=\"24\" text=\"more\" bkcolor=\"#FFE0E8F0\" textpadding=\"6,0,0,0\"/></Window>") &&
           WriteText(folder + "part.xml",
                     "<Window><HorizontalLayout><Label name=\"partlabel\" text=\"part\"/></HorizontalLayout></Window>") &&
           WriteSolidPng(folder + "probe_n.png", 8, 8, opaque(kProbeNormal)) &&
           WriteSolidPng(folder + "probe_h.png", 8, 8, opaque(kProbeHot)) &&
           WriteSolidPng(folder + "probe_p.png", 8, 8, opaque(kProbePushed)) &&
           WriteSolidPng(folder + "probe_d.png", 8, 8, opaque(kProbeDisabled)) &&
           WriteSolidPng(folder + "min.png", 32, 32, 0xFF5080B0) &&
           WriteStripPng(folder + "max.png", 32, 32,
                         {opaque(kMaxNormal), 0xFFE0E000, 0xFF909000, 0xFF606060}) &&
           WriteSolidPng(folder + "restore.png", 32, 32, 0xFF40A0A0) &&
           WriteSolidPng(folder + "close_n.png", 32, 32, 0xFFB03030) &&
           WriteSolidPng(folder + "close_h.png", 32, 32, 0xFFFF4040) &&
           WriteSolidPng(folder + "bar_btn.png", 14, 14, 0xFF9999FF) &&
           WriteSolidPng(folder + "bar_thumb.png", 14, 14, 0xFF333399) &&
           WriteSolidPng(folder + "bar_bk.png", 14, 14, 0xFFDDDDFF);
}
