/*
 * Holds the channel window's design-time places. Each entry is a control name with left, top,
 * width and height in twips, grouped as the window, the four step frames, the information frame
 * and the specification tab. The entries of the step and information frames are placed within
 * their frame. The table is wrapped once in a DesignTable on first use, and rect and has answer
 * lookups by control name through that single instance.
 */
#include "wizards/channel/KKDesign.h"

namespace wizards::channel::design
{

namespace
{

// Client area 19050 x 10500; the step frames 3200 high. Places that the layouts compute are
// given as the layouts put them at this size, so a scaled window starts where it ends up.
const DesignEntry kTable[] = {
    // Window
    {"pct2KK", 0, 0, 19050, 1200},
    {"TbsKK", 0, 1200, 19110, 9300},
    {"lblNumStepKK", 17000, 1300, 600, 255},
    {"lblcloseKK", 17700, 1300, 300, 255},
    {"fraStep1KK", 0, 1680, 19050, 3200},
    {"fraStep2KK", 0, 1680, 19050, 3200},
    {"fraStep3KK", 0, 1680, 19050, 3200},
    {"fraStep4KK", 0, 1680, 19050, 3200},
    {"fraInfKK", 0, 4880, 19050, 5620},

    // Step 1
    {"lblTipIspolneniyKK", 190, 480, 2858, 255},
    {"cboTipIspolneniyKK", 3239, 480, 2858, 330},
    {"lblTipKK", 190, 905, 2858, 255},
    {"cboTipKK", 3239, 905, 2858, 330},
    {"lblDlTrassuKK", 190, 1330, 2858, 255},
    {"txtDlinaTrassuKK", 3239, 1330, 2858, 330},
    {"lblMKK", 6240, 1330, 400, 330},
    {"Line1KK", 6829, 120, 30, 3200},
    {"lblVuborKK", 7306, 480, 5715, 255},
    {"lblKK", 7306, 1330, 5715, 660},
    {"lblKolKK", 7306, 2200, 1500, 255},
    {"lblKolKKKoef", 8900, 2200, 800, 255},
    {"lblKolKrushekKK", 7306, 2550, 1500, 255},
    {"lblKolKrushekKoefKK", 8900, 2550, 800, 255},
    {"Line4KK", 13497, 120, 30, 3200},
    {"Line2KK", 0, 2065, 2049, 30},
    {"lblNalKrushKK", 2049, 1938, 1500, 255},
    {"Line3KK", 3549, 2065, 3280, 30},
    {"chkKrushkaKK", 2049, 2353, 2500, 255},
    {"cboKrushKK", 683, 2768, 4781, 330},
    {"cmdYes1KK", 15073, 1353, 2400, 495},

    // Step 2
    {"lblKolSoedKK", 190, 480, 2858, 255},
    {"lblKolSoedKoefKK", 3239, 480, 1429, 255},
    {"Line7KK", 5168, 120, 30, 3200},
    {"Command2_0", 6120, 1250, 2400, 700},
    {"Command2_1", 9472, 1250, 2400, 700},
    {"Command2_2", 12825, 1250, 2400, 700},
    {"Line8KK", 16177, 120, 30, 3200},
    {"cmdYes2KK", 16413, 800, 2400, 495},
    {"cmdBack2KK", 16413, 1615, 2400, 495},

    // Step 3
    {"lblVuborAcssessKK", 286, 300, 3000, 255},
    {"lvwAkskk", 286, 600, 9000, 2450},
    {"lblKolAksKK", 9600, 600, 3600, 255},
    {"txtKolAksKK", 9600, 950, 1000, 330},
    {"cmdAksKK", 10800, 930, 1500, 375},
    {"lblItemKK", 12500, 950, 400, 255},
    {"Line9KK", 13700, 120, 30, 3200},
    {"cmdYes3KK", 15175, 800, 2400, 495},
    {"cmdBack3KK", 15175, 1615, 2400, 495},

    // Step 4
    {"lblVuborKKeui", 286, 300, 3000, 255},
    {"lvwAksKKeui", 286, 600, 9000, 2450},
    {"lblKolKKeui", 9600, 600, 3600, 255},
    {"txtKolKKeui", 9600, 950, 1000, 330},
    {"cmdKKeui", 10800, 930, 1500, 375},
    {"lblItemKKeui", 12500, 950, 400, 255},
    {"optEUI1", 9600, 1380, 3600, 300},
    {"optEUI2", 9600, 1710, 3600, 300},
    {"Line9KKeui", 13700, 120, 30, 3200},
    {"cmdYes4KK", 15175, 800, 2400, 495},
    {"cmdBack4KK", 15175, 1615, 2400, 495},

    // Information frame
    {"lblVuborInfKK", 120, 300, 6000, 255},
    {"lblKartinkaKK", 9525, 300, 2000, 255},
    {"lvwInfKK", 120, 600, 9225, 3653},
    {"pct1KK", 9525, 600, 8925, 4520},
    {"txtOpisKK", 120, 600, 9225, 4520},
    {"lblPrimechKK", 120, 4257, 9225, 867},

    // Specification tab
    {"lvwSpecKK", 2170, 1700, 12480, 2790},
    {"lvwSpecGroupKK", 2170, 1700, 12480, 2790},
    {"lvwSpecAllKK", 2170, 4590, 12480, 4650},
    {"lvwSpecAllGroupKK", 2170, 4590, 12480, 4650},
    {"opt1KK", 10, 1700, 1095, 450},
    {"opt2KK", 10, 4590, 1095, 450},
    {"cmdFinishKK", 15150, 1700, 3360, 750},
    {"cmdExcelKK", 15150, 2700, 3360, 375},
    {"cmdSaveKK", 15150, 3700, 3360, 375},
    {"cmdSgrupKK", 15150, 4700, 3360, 375},
    {"cmdNovUchastKK", 15150, 5700, 3360, 495},
};

} // namespace

// Built from kTable on the first call and kept after that; C++ initialises the function-local
// static once, even when first calls run at the same time. The entries agree with the layouts at
// the designed size: the step-1 label at 0.01 × 19050 ≈ 190 left and 0.15 × 3200 = 480 top; its
// combo at 190 + 2858 + 190.5 ≈ 3239; the information frame at 1680 + 3200 = 4880, filling the
// remaining 10500 − 4880 = 5620; the tab strip 60 wider than the client area.
const DesignTable &table()
{
    static const DesignTable t(kTable);
    return t;
}

// The designed place of a named control, read from the shared table.
platform::TwipRect rect(const QString &name)
{
    return table().rect(name);
}

// Whether kTable has an entry under that name.
bool has(const QString &name)
{
    return table().has(name);
}

} // namespace wizards::channel::design
