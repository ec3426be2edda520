/*
 * Each control's designed rectangle in twips (left, top, width, height) is held under its system
 * name in a single table built on first use. Every step frame sits at 0, 1680 with a height of
 * 3200, and the information frame starts right below at 1680 + 3200 = 4880. That frame's height is
 * 10500 − 4880 = 5620. The step 1 rule adds up exactly: Line2 ends at 2049 where lblNalKrush
 * starts, and the label's 1500 ends at 3549 where Line3 starts. Line3's 3282 then ends at 6831,
 * which is Line1's left. The TabStrip1 width of 19110 is the client's 19050 plus the 60 twips the
 * layout lets the tab strip overhang. rect and has look names up in the built table.
 */
#include "wizards/tray/TrassaDesign.h"

namespace wizards::tray::design
{

namespace
{

// Client area 19050 x 10500; the step frames 3200 high. Places that the layouts compute are
// given as the layouts put them at this size, so a scaled window starts where it ends up.
const DesignEntry kTable[] = {
    // Window
    {"Picture2", 0, 0, 19050, 1200},
    {"TabStrip1", 0, 1200, 19110, 9300},
    {"lblNumStep", 17000, 1300, 600, 255},
    {"lblclose", 17700, 1300, 300, 255},
    {"fra1", 0, 1680, 19050, 3200},
    {"fra2", 0, 1680, 19050, 3200},
    {"fra3", 0, 1680, 19050, 3200},
    {"fra4", 0, 1680, 19050, 3200},
    {"fraVubor", 0, 4880, 19050, 5620},

    // Step 1
    {"lblTipIspolneniyLotok", 190, 480, 2858, 255},
    {"cboTipIspolneniyLotok", 3239, 480, 2858, 330},
    {"lblTipLotka", 190, 905, 2858, 255},
    {"cboTipLotka", 3239, 905, 2858, 330},
    {"lblDlTrassu", 190, 1330, 2858, 255},
    {"txtDlinaTrassu", 3239, 1330, 2858, 330},
    {"lbl3M", 6240, 1330, 400, 330},
    {"Line1", 6831, 120, 30, 3200},
    {"lblVuborLotka", 7307, 480, 3810, 255},
    {"lblLotok", 7307, 905, 5715, 660},
    {"lblKolLotkov", 7307, 1800, 1900, 255},
    {"lblKolLotkovKoef", 9300, 1800, 1200, 255},
    {"lblKolKrushek", 7307, 2200, 1900, 255},
    {"lblKolKrushekKoef", 9300, 2200, 1200, 255},
    {"Line4", 13498, 120, 30, 3200},
    {"Line2", 0, 2065, 2049, 30},
    {"lblNalKrush", 2049, 1938, 1500, 255},
    {"Line3", 3549, 2065, 3282, 30},
    {"chkKrushka", 2049, 2353, 2500, 255},
    {"cboKrushLotok", 683, 2768, 4782, 330},
    {"cmdYes", 15074, 1353, 2400, 495},

    // Step 2
    {"lblTipPodvesa", 286, 480, 2858, 255},
    {"lblVusotaPodvesa", 286, 1120, 2858, 255},
    {"lblKrMetr", 286, 1600, 2858, 255},
    {"lblKolTrass", 286, 2080, 2858, 255},
    {"lblKolPodvesov", 286, 2560, 2858, 255},
    {"cboTipPodvesa", 3430, 480, 2858, 330},
    {"txtVusotaPodvesa", 3430, 1120, 857, 330},
    {"txtKrMetr", 3430, 1600, 857, 330},
    {"lblKolTrassKoef", 3430, 2080, 857, 255},
    {"lblKolPodvesovKoef", 3430, 2560, 857, 255},
    {"lblVysotaPodvM", 4287, 1120, 400, 330},
    {"lblKrM", 4287, 1600, 400, 330},
    {"cmdRight", 6860, 780, 600, 2320},
    {"Line5", 6574, 120, 30, 3200},
    {"lblVuborPodvesa", 7231, 480, 2500, 255},
    {"cmdLeft", 14220, 780, 600, 2320},
    {"Line6", 15106, 120, 30, 3200},
    {"cmdPodtverdity", 16078, 1000, 2000, 495},
    {"cmdBack", 16078, 1800, 2000, 495},

    // Step 3
    {"lblKolSoed", 286, 480, 2858, 255},
    {"lblKolSoedKoef", 3239, 480, 857, 255},
    {"Line7", 4596, 120, 30, 3200},
    {"lblVuborSoed", 5100, 480, 3000, 255},
    {"Command2_0", 5100, 900, 1600, 1600},
    {"Command2_1", 6900, 900, 1600, 1600},
    {"Command2_2", 8700, 900, 1600, 1600},
    {"Line8", 10800, 120, 30, 3200},
    {"cmdPodtverdity3", 13925, 1000, 2000, 495},
    {"cmdBack3", 13925, 1800, 2000, 495},

    // Step 4
    {"lblVuborAcssess", 286, 300, 3000, 255},
    {"lvwAks", 286, 600, 9000, 2450},
    {"lblKol88", 9600, 600, 3600, 255},
    {"txtKol88", 9600, 950, 1000, 330},
    {"cmdPomen", 10800, 930, 1500, 375},
    {"lblItem", 12500, 950, 400, 255},
    {"chPerehodnik", 9600, 1650, 3600, 255},
    {"cboPerehodnik", 9600, 2000, 3600, 330},
    {"Line9", 13700, 120, 30, 3200},
    {"cmdPodtverdity4", 15375, 1000, 2000, 495},
    {"cmdBack4", 15375, 1800, 2000, 495},

    // Information frame
    {"lblVuborInf", 120, 300, 6000, 255},
    {"lblKartinka", 9525, 300, 2000, 255},
    {"lvwInf", 120, 600, 9225, 3653},
    {"Picture1", 9525, 600, 8925, 4520},
    {"txt1488", 120, 600, 9225, 4520},
    {"lbStep2Inf", 120, 4257, 9225, 863},

    // Specification tab
    {"lvwSpec", 1324, 1700, 13690, 2790},
    {"lvwSpecGroup", 1324, 1700, 13690, 2790},
    {"lvwSpecAll", 1324, 4590, 13690, 3300},
    {"lvwSpecAllGroup", 1324, 4590, 13690, 3300},
    {"opt1", 10, 1700, 1095, 450},
    {"opt2", 10, 4590, 1095, 450},
    {"cmdFinish", 15514, 1700, 3360, 750},
    {"cmdExcel", 15514, 2700, 3360, 375},
    {"cmdSave", 15514, 3700, 3360, 375},
    {"cmdSgrup", 15514, 4700, 3360, 375},
    {"cmdNovUchast", 15514, 5700, 3360, 495},
    {"fraZamena", 1982, 8000, 12375, 1935},
    {"cmbKS", 720, 240, 4815, 315},
    {"lblzamNA", 5880, 240, 1215, 315},
    {"lblzamna2", 7200, 240, 4815, 315},
    {"Shape1", 240, 600, 6495, 1215},
    {"lblDost", 600, 720, 1335, 375},
    {"txtDost", 2160, 720, 855, 285},
    {"lblZam", 3480, 720, 1335, 375},
    {"txtZam", 5040, 720, 855, 285},
    {"lblDob", 600, 1320, 1335, 375},
    {"txtDob", 2160, 1320, 855, 285},
    {"cmdPodtvZam", 3600, 1200, 2055, 495},
    {"Shape2", 7080, 600, 4935, 1215},
    {"lblUd", 7200, 720, 1335, 375},
    {"txtUd", 8880, 720, 855, 285},
    {"cmdUd", 8520, 1200, 2055, 495},
    {"lblartzam", 6720, 0, 2895, 255},
};

} // namespace

// Built once, on the first call to any lookup, and shared by rect and has.
const DesignTable &table()
{
    // A function-local static, so an immediately invoked lambda runs a single time even with
    // concurrent first calls.
    static const DesignTable t = [] {
        // The table starts from the fixed entries. The loop then appends Command1_0 to
        // Command1_17. For example, i = 10 falls in column 10 % 9 = 1 of the second row: left 7460
        // + 1440 = 8900, top 2100, size 1000 × 1000.
        DesignTable d(kTable);
        // The hanger variant strip: two rows of nine, 1440 apart, 1320 between the rows.
        for (int i = 0; i < 18; ++i)
            d.add(QStringLiteral("Command1_%1").arg(i),
                  {7460.0 + 1440.0 * (i % 9), i < 9 ? 780.0 : 2100.0, 1000, 1000});
        return d;
    }();
    return t;
}

// The name form is the same as the table's keys, with an array element written as name_index.
platform::TwipRect rect(const QString &name)
{
    return table().rect(name);
}

bool has(const QString &name)
{
    return table().has(name);
}

} // namespace wizards::tray::design
