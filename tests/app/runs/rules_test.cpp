// The rules of each dialog, and which message wins when several fail.
#include "app/at_the_workbench.h"

namespace quilmar {
namespace {

// The topics end this text differently: Integrasi adds a space, Lanjar, Turunan and Nirlanjar an
// exclamation mark, Interpolasi and Diferensial nothing. The rows append what is due, because the
// boxes are compared exactly.
const std::string nonNumeric = "Masukan mengandung karakter non-numerik";
const std::string stepNotPositive = "Lebar upaselang tidak boleh <=0!";
const std::string tooManyPoints = "Jumlah titik data harus <=101";

class Rules : public AtTheWorkbench {
protected:
    // One row is one run of a dialog: the pair to choose, the texts to type over the defaults, and
    // the boxes that must follow.
    struct Row {
        int kasus;
        int metode;
        /// Fields and their texts, as in "Edit1=5 Edit2=". SGkoef stands for its first cell.
        const char* typed;
        /// Empty if the input is accepted.
        std::string message;
        /// What the dialog itself says of the same texts when it comes back, if anything.
        const char* onReturn = nullptr;
    };

    // Turns each row into a script, runs it in a restarted program and compares all boxes in their
    // order. A refused input must also leave page 1 empty, and an accepted one must fill it.
    void check(const char* topic, const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            const Pair pair{topic, row.kasus, row.metode};
            SCOPED_TRACE(testing::PrintToString(pair) + ": " + row.typed);
            Script script;
            // Entries are separated by spaces, so a typed text cannot contain one.
            for (const QString& entry : QString(row.typed).split(' ', Qt::SkipEmptyParts)) {
                // The name ends at the first equals sign and the rest is the text. "Edit1=5
                // Edit2=" thus types 5 into Edit1 and empties Edit2.
                const QString field = entry.section('=', 0, 0);
                const QString text = entry.section('=', 1);
                script.push_back(field.startsWith("SG") ? enterCells(field, {text})
                                                        : enter(field, text));
            }
            // A box made from a text alone has the default caption and buttons, so these are
            // compared as well.
            Boxes expected = row.message.empty() ? Boxes{} : Boxes{{row.message}};
            // This box is expected second, after the refusal that brings the dialog back.
            if (row.onReturn != nullptr)
                expected.push_back({row.onReturn});
            // Texts typed for one row would otherwise still be in the fields for the next, and
            // each row counts on the defaults.
            restart();
            EXPECT_EQ(runComplete(pair, script), expected);
            EXPECT_EQ(page(1).empty(), !row.message.empty());
        }
    }
};

// Fields that a case does not use may hold anything, as the accepted rows with x show. A text that
// is no number wins over a count of 0. For method 5 of case 1, 48 is no power of two, 128 is one
// but exceeds 100, and 0 has a message of its own. For method 3, 6 is a multiple of three but
// even, and 0 gets that same message.
TEST_F(Rules, Integrasi) {
    const std::string notOddThirds = "Jumlah upaselang harus ganjil dan kelipatan tiga!";
    const std::string notPositive = "Jumlah upaselang tidak boleh <=0!";
    check("Integrasi", {
                           {1, 1, "Edit1=100", ""},
                           {1, 1, "Edit1=101", "Jumlah upaselang harus<=100"},
                           {4, 2, "Edit2=0", notPositive},
                           {1, 1, "Edit2=0 Edit3= Edit4=x Edit5=x", ""},
                           {3, 6, "Edit1=101 Edit2=x", ""},
                           {3, 6, "Edit1=x", ""},
                           {3, 1, "Edit4=x Edit1=0", nonNumeric + " "},
                           {1, 2, "Edit1=101", "Jumlah upaselang harus genap!"},
                           {1, 3, "Edit1=6", notOddThirds},
                           {1, 3, "Edit1=0", notOddThirds},
                           {1, 5, "Edit1=48", "Jumlah upaselang harus 2^k"},
                           {1, 5, "Edit1=128", "Jumlah upaselang harus<=100"},
                           {1, 5, "Edit1=0", notPositive},
                           {1, 5, "Edit1=8", ""},
                           {3, 2, "Edit1=3 Edit3=51", "Derajat harus >0 dan <=50"},
                           {3, 6, "SGkoef=", nonNumeric + " "},
                           {3, 1, "Edit4=0 Edit5=0", ""},
                           {4, 2, "Edit2=101", "Jumlah upaselang harus <=100!"},
                       });
}

// The order of the checks shows where two fields are wrong. With x in both Edit1 and Edit2 the
// message about the range wins over the one about numbers, the degree wins over the range, and the
// step wins over the degree. The value 2 is still inside the interval and 2.1 is not. 4294967300
// is 2^32 + 4, so a point count cut to 32 bits would look small and slip through.
TEST_F(Rules, Interpolasi) {
    check("Interpolasi",
          {
              {1, 1, "Edit1=x", nonNumeric},
              {1, 1, "Edit1=x Edit2=x", "Selang akhir harus lebih besar dari selang awal"},
              {1, 1, "Edit4=2.1", "Nilai yang akan diinterpolasi diluar selang"},
              {1, 1, "Edit4=2", ""},
              {1, 1, "Edit2=-1 Edit5=0", "Derajat polinom tidak boleh <=0!"},
              {1, 1, "Edit5=0 Edit3=0", stepNotPositive},
              {1, 1, "Edit3=0.02 Edit5=100", ""},
              {1, 1, "Edit3=0.01", tooManyPoints},
              {1, 1, "Edit2=4294967300 Edit3=1", tooManyPoints},
              {2, 1, "Edit1=-4", "Ada nilai f(x) tidak terdefinisi dalam selang"},
              {3, 2, "Edit5=6", "Derajat harus <=5"},
          });
}

// Order 9 is accepted and 10 is not. The smallest and the largest 32-bit integer must each be
// refused with the message for their side. In the row with order 6 the order itself is a proper
// number, so the complaint is about another input of method 6, like the emptied cell of SGtebakan
// in the last row.
TEST_F(Rules, Lanjar) {
    const std::string outOfRange = "Ukuran matriks harus >0 dan <=9";
    check("Lanjar", {
                        {5, 1, "Edit1=x", nonNumeric + "!"},
                        {5, 5, "Edit1=-2147483648", "n harus lebih besar dari nol!"},
                        {5, 1, "Edit1=9", ""},
                        {5, 1, "Edit1=10", outOfRange},
                        {5, 5, "Edit1=2147483647", outOfRange},
                        {5, 6, "Edit1=6", nonNumeric + "!"},
                        {1, 5, "SGtebakan=", nonNumeric + "!"},
                    });
}

// A text that is no number wins over a negative end, and a negative end wins over a step of 0. An
// end of 0 is accepted. With a step of 1, the end 1000001 takes one step more than allowed. 1e308
// / 1e-308 is infinite in a double, so the limit has to be tested before the quotient becomes an
// integer.
TEST_F(Rules, Diferensial) {
    const std::string tooMany = "Jumlah langkah harus <=1000000";
    check("Diferensial", {
                             {1, 1, "Edit1=-1 Edit2=0,1", nonNumeric},
                             {1, 1, "Edit2=0", "Ukuran langkah harus > 0"},
                             {1, 1, "Edit1=-1 Edit2=0", "Absis harus >= 0"},
                             {1, 1, "Edit1=0", ""},
                             {1, 1, "Edit1=1000001 Edit2=1", tooMany},
                             {1, 1, "Edit1=1e308 Edit2=1e-308", tooMany},
                         });
}

// Qt compares object names by case, so edit4 must stay in lower case here. In doubles 1.2 - 1.1 is
// slightly less than 0.1, yet a step of 0.1 has to pass for that interval, while 0.1000001 does
// not. From 0 to 10.05 there are 100 whole steps of 0.1, which is 101 points, so the count passes
// and the undefined x is reported. From 1 to 11.1 there are 101 steps, one point too many.
TEST_F(Rules, Turunan) {
    const std::string outside = "Nilai x harus berada di dalam selang!";
    const std::string undefined = "Ada x tidak terdefinisi pada selang!";
    check("Turunan", {
                         {2, 1, "Edit5=x", nonNumeric + "!"},
                         {1, 1, "Edit5=", ""},
                         {1, 1, "Edit2=4", "Awal harus lebih kecil dari akhir!"},
                         {1, 1, "Edit1=4 edit4=9", outside},
                         {3, 1, "Edit1=2", outside},
                         {1, 1, "edit4=2", "Panjang selang terlalu besar!"},
                         {1, 1, "Edit1=1.1 Edit2=1.1 Edit3=1.2 edit4=0.1", ""},
                         {1, 1, "Edit1=1.1 Edit2=1.1 Edit3=1.2 edit4=0.1000001",
                          "Panjang selang terlalu besar!"},
                         {2, 1, "Edit2=4 Edit5=0", "Derajat harus >0 dan <=50!"},
                         {2, 1, "SGkoef=x edit4=0", nonNumeric + "!"},
                         {1, 1, "edit4=0", stepNotPositive},
                         {1, 1, "Edit2=0", undefined},
                         {1, 1, "Edit2=0 Edit3=10.05 edit4=0.1", undefined},
                         {1, 1, "Edit2=1 Edit3=11.1 edit4=0.1", tooManyPoints},
                         {1, 1, "edit4=0.01", tooManyPoints},
                         {1, 1, "edit4=1e-300", tooManyPoints},
                         {4, 3, "Edit2=1 edit4=1", ""},
                     });
}

// Some refusals are followed by a second box, because the dialog that comes back forms its list of
// intervals from the same bad texts. Methods that need no range accept it unread: method 4 of case
// 4 takes "0,1" as Edit3, and method 4 of case 5 takes -1. With x in Edit5, method 6 of case 1
// refuses and method 4 does not.
TEST_F(Rules, Nirlanjar) {
    const std::string tooMany = "Jumlah titik<=101";
    // This is a plain pointer and not a string like the others, because onReturn uses null to say
    // that no second box is due.
    const char* const noList = "Gagal membentuk selang. Periksa masukan!";
    check("Nirlanjar", {
                           {1, 1, "Edit3=x", nonNumeric + "!", noList},
                           {4, 4, "Edit3=0,1", ""},
                           {6, 5, "Edit1=11", ""},
                           {1, 6, "Edit5=x", nonNumeric + "!"},
                           {1, 4, "Edit5=x EditDer=x", ""},
                           {1, 2, "Edit1=11 Edit3=0", "Awal harus lebih kecil dari akhir!", noList},
                           {1, 7, "Edit1=11 Edit5=1", "Tebakan 1 <> Tebakan 2"},
                           {4, 4, "Edit1=11 EditDer=x", "Derajat harus >0 dan <=50!"},
                           {4, 4, "SGkoef=", nonNumeric + "!"},
                           {3, 1, "Edit3=-1", stepNotPositive, "Tidak ada akar!"},
                           {5, 4, "Edit3=-1", ""},
                           {1, 1, "Edit2=10.1", tooMany},
                           {1, 1, "Edit2=4294967300 Edit3=1", tooMany},
                           {1, 2, "Edit2=0", "Tidak ada akar!"},
                       });
}

} // namespace
} // namespace quilmar
