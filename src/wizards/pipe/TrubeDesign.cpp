/*
 * Holds the pipe window's design table: each control's rectangle, given as left, top, width and
 * height in twips relative to its container. The table is built once and shared by every caller.
 * The window's constructor passes it to the base form, and buildControls reads the close label's
 * rectangle from it. Controls that share a rectangle share a place: the three step frames overlap
 * so that one shows at a time; the grouped specification lists overlay the plain ones;
 * txtOpisTrube stands over lvwInfTrube. The four variant buttons are each 1500 square, with left
 * edges 2452 apart.
 */
#include "wizards/pipe/TrubeDesign.h"

namespace wizards::pipe::design
{

// Client area 19050 x 10500; the step frames 3118 high under a tab row of 380. Places that the
// layouts compute are given as the layouts put them at this size; the information frame's
// picture box stands where the first layout reads its left edge.
const DesignTable &table()
{
    // A function-local static, built on the first call; its initialisation is thread-safe under
    // C++11, and the returned reference stays valid for the whole program.
    static const DesignTable t{
        // Window
        {"pct2Trube", 0, 0, 19050, 1200},
        {"TbsTrube", 0, 1200, 19110, 9300},
        {"lblcloseTrube", 17700, 1300, 300, 255},
        {"fraStep1Trube", 0, 1680, 19050, 3118},
        {"fraStep2Trube", 0, 1680, 19050, 3118},
        {"fraStep3Trube", 0, 1680, 19050, 3118},
        {"fraInfTrube", 0, 4880, 19050, 5620},

        // Step 1
        {"lblTipIspolneniyTrube", 190, 468, 2858, 255},
        {"cboTipIspolneniyTrube", 3239, 468, 2858, 315},
        {"lblTipTrube", 190, 878, 2858, 255},
        {"cboTipTrube", 3239, 878, 2858, 315},
        {"lblDlTrassuTrube", 190, 1289, 2858, 255},
        {"txtDlinaTrassuTrube", 3239, 1289, 2858, 315},
        {"lblMTrube", 6239, 1289, 315, 255},
        {"Line1Trube", 6744, 120, 30, 3118},
        {"lblVuborTrube", 7221, 468, 5715, 255},
        {"lblTrube", 7221, 1289, 5715, 735},
        {"lblKolTrube", 7221, 2300, 1500, 255},
        {"lblKolTrubeKoef", 8800, 2300, 900, 255},
        {"Line4Trube", 13412, 120, 30, 3118},
        {"cmdYes1Trube", 14963, 1192, 2535, 735},

        // Step 2: accessories
        {"lblVuborAcssessTrube", 360, 360, 2655, 255},
        {"lvwAksTrube", 240, 720, 7455, 2415},
        {"lblKolAksTrube", 8160, 240, 3375, 735},
        {"txtKolAksTrube", 9000, 1080, 1815, 285},
        {"cmdAksTrube", 9360, 1560, 1215, 435},
        {"lblItemTrube", 11000, 1560, 400, 255},
        {"Line9Trube", 12120, 120, 30, 2640},
        {"cmdYes2Trube", 14996, 780, 2535, 735},
        {"cmdBack2Trube", 14996, 1827, 2535, 735},

        // Step 3: fastening
        {"lblKolSoedTrube", 190, 468, 2858, 255},
        {"lblKolSoedKoefTrube", 905, 850, 1429, 255},
        {"lblStepTrube", 190, 1190, 2858, 255},
        {"txtStepTrube", 905, 1573, 1429, 315},
        {"Line7Trube", 4953, 120, 30, 3118},
        {"Command2_0", 5906, 809, 1500, 1500},
        {"Command2_1", 8358, 809, 1500, 1500},
        {"Command2_2", 10811, 809, 1500, 1500},
        {"Command2_3", 13263, 809, 1500, 1500},
        {"Line8Trube", 15716, 120, 30, 3118},
        {"cmdYes3Trube", 16116, 780, 2535, 735},
        {"cmdBack3Trube", 16116, 1827, 2535, 735},

        // Information frame
        {"lblVuborInfTrube", 120, 250, 6000, 225},
        {"lblKartinkaTrube", 9525, 250, 2000, 225},
        {"lvwInfTrube", 120, 480, 9225, 3653},
        {"pct1Trube", 9120, 480, 9330, 4640},
        {"lblPrimechTrube", 120, 4137, 9225, 987},
        {"txtOpisTrube", 120, 480, 9225, 4640},
        {"lblNumStepTrube", 17000, 250, 600, 255},

        // Specification tab
        {"lvwSpecTrube", 1000, 1700, 13750, 2790},
        {"lvwSpecGroupTrube", 1000, 1700, 13750, 2790},
        {"lvwSpecAllTrube", 1000, 4590, 13750, 4650},
        {"lvwSpecAllGroupTrube", 1000, 4590, 13750, 4650},
        {"opt1Trube", 10, 1700, 975, 750},
        {"opt2Trube", 10, 4590, 975, 750},
        {"cmdFinishTrube", 15250, 1700, 3360, 750},
        {"cmdExcelTrube", 15250, 2700, 3360, 375},
        {"cmdSaveTrube", 15250, 3700, 3360, 375},
        {"cmdSgrupTrube", 15250, 4700, 3360, 375},
        {"cmdNovUchastTrube", 15250, 5700, 3360, 495},
    };
    // Callers get a const reference; the design places are never changed at run time.
    return t;
}

} // namespace wizards::pipe::design
