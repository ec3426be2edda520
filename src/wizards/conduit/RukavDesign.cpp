#include "wizards/conduit/RukavDesign.h"

namespace wizards::conduit::design
{

// Client area 19050 x 10500; the step frames 3118 high under a tab row of 380. Places that the
// layouts compute are given as the layouts put them at this size; the information frame's
// picture box stands where the first layout reads its left edge.
const DesignTable &table()
{
    static const DesignTable t{
        // Window
        {"pct2Rukav", 0, 0, 19050, 1200},
        {"TbsRukav", 0, 1200, 19110, 9300},
        {"lblcloseRukav", 17700, 1300, 300, 255},
        {"fraStep1Rukav", 0, 1680, 19050, 3118},
        {"fraStep2Rukav", 0, 1680, 19050, 3118},
        {"fraInfRukav", 0, 4880, 19050, 5620},

        // Step 1
        {"lblDlTrassuRukav", 190, 468, 2858, 255},
        {"txtDlinaTrassuRukav", 3239, 468, 2858, 315},
        {"lblMRukav", 6239, 468, 315, 255},
        {"Line1Rukav", 6744, 120, 30, 3118},
        {"lblVuborRukav", 7221, 468, 5715, 255},
        {"lblRukav", 7221, 851, 5715, 735},
        {"lblKolRukav", 7221, 2300, 1500, 255},
        {"lblKolRukavKoef", 8800, 2300, 900, 255},
        {"Line4Rukav", 13412, 120, 30, 3118},
        {"cmdYes1Rukav", 14963, 1192, 2535, 735},

        // Step 2: fastening
        {"lblKolSoedRukav", 190, 468, 2858, 255},
        {"lblKolSoedKoefRukav", 905, 850, 1429, 255},
        {"lblStepRukav", 190, 1190, 2858, 255},
        {"txtStepRukav", 905, 1573, 1429, 315},
        {"Line7Rukav", 4953, 120, 30, 3118},
        {"Command2_0", 5906, 809, 1500, 1500},
        {"Command2_1", 8358, 809, 1500, 1500},
        {"Command2_2", 10811, 809, 1500, 1500},
        {"Command2_3", 13263, 809, 1500, 1500},
        {"Line8Rukav", 15716, 120, 30, 3118},
        {"cmdYes2Rukav", 16116, 780, 2535, 735},
        {"cmdBack2Rukav", 16116, 1827, 2535, 735},

        // Information frame
        {"lblVuborInfRukav", 120, 250, 6000, 225},
        {"lblKartinkaRukav", 9525, 250, 2000, 225},
        {"lvwInfRukav", 120, 480, 9225, 3653},
        {"pct1Rukav", 9120, 480, 9330, 4640},
        {"lblPrimechRukav", 120, 4137, 9225, 987},
        {"lblNumStepRukav", 17000, 250, 600, 255},

        // Specification tab
        {"lvwSpecRukav", 1000, 1700, 13750, 2790},
        {"lvwSpecGroupRukav", 1000, 1700, 13750, 2790},
        {"lvwSpecAllRukav", 1000, 4590, 13750, 4650},
        {"lvwSpecAllGroupRukav", 1000, 4590, 13750, 4650},
        {"opt1Rukav", 10, 1700, 975, 750},
        {"opt2Rukav", 10, 4590, 975, 750},
        {"cmdFinishRukav", 15250, 1700, 3360, 750},
        {"cmdExcelRukav", 15250, 2700, 3360, 375},
        {"cmdSaveRukav", 15250, 3700, 3360, 375},
        {"cmdSgrupRukav", 15250, 4700, 3360, 375},
        {"cmdNovUchastRukav", 15250, 5700, 3360, 495},
    };
    return t;
}

} // namespace wizards::conduit::design
