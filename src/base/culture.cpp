#include "base/culture.h"

#include "base/text.h"

namespace Base {
namespace {

constexpr Culture English = {
    .language = "en",
    .decimalSeparator = ".",
    .groupSeparator = ",",
    .shortDatePattern = "M/d/yyyy",
    .longDatePattern = "dddd, MMMM d, yyyy",
    .shortTimePattern = "h:mm tt",
    .longTimePattern = "h:mm:ss tt",
    .monthNames = {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
                   "November", "December"},
    .shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
    .dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    .shortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
};

constexpr Culture InvariantCulture = {
    .language = "",
    .decimalSeparator = ".",
    .groupSeparator = ",",
    .shortDatePattern = "MM/dd/yyyy",
    .longDatePattern = "dddd, dd MMMM yyyy",
    .shortTimePattern = "HH:mm",
    .longTimePattern = "HH:mm:ss",
    .monthNames = English.monthNames,
    .shortMonthNames = English.shortMonthNames,
    .dayNames = English.dayNames,
    .shortDayNames = English.shortDayNames,
};

constexpr Culture German = {
    .language = "de",
    .decimalSeparator = ",",
    .groupSeparator = ".",
    .shortDatePattern = "dd.MM.yyyy",
    .longDatePattern = "dddd, d. MMMM yyyy",
    .shortTimePattern = "HH:mm",
    .longTimePattern = "HH:mm:ss",
    .monthNames = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
                   "November", "Dezember"},
    .shortMonthNames = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"},
    .dayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
    .shortDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"},
};

constexpr Culture French = {
    .language = "fr",
    .decimalSeparator = ",",
    .groupSeparator = "\u00A0",
    .shortDatePattern = "dd/MM/yyyy",
    .longDatePattern = "dddd d MMMM yyyy",
    .shortTimePattern = "HH:mm",
    .longTimePattern = "HH:mm:ss",
    .monthNames = {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre",
                   "novembre", "décembre"},
    .shortMonthNames = {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.",
                        "déc."},
    .dayNames = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
    .shortDayNames = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."},
};

constexpr Culture Spanish = {
    .language = "es",
    .decimalSeparator = ",",
    .groupSeparator = ".",
    .shortDatePattern = "dd/MM/yyyy",
    .longDatePattern = "dddd, d 'de' MMMM 'de' yyyy",
    .shortTimePattern = "H:mm",
    .longTimePattern = "H:mm:ss",
    .monthNames = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre",
                   "noviembre", "diciembre"},
    .shortMonthNames = {"ene.", "feb.", "mar.", "abr.", "may.", "jun.", "jul.", "ago.", "sept.", "oct.", "nov.",
                        "dic."},
    .dayNames = {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"},
    .shortDayNames = {"dom.", "lun.", "mar.", "mié.", "jue.", "vie.", "sáb."},
};

}  // namespace

const Culture& Culture::Invariant() {
    return InvariantCulture;
}

const Culture* Culture::Find(std::string_view languageCode) {
    const std::string_view language = languageCode.substr(0, languageCode.find_first_of("-_"));
    for (const Culture* culture : {&English, &German, &French, &Spanish}) {
        if (EqualsIgnoringCase(culture->language, language)) return culture;
    }
    return nullptr;
}

const Culture& Culture::ForLanguage(std::string_view languageCode) {
    const Culture* culture = Find(languageCode);
    return culture ? *culture : English;
}

}  // namespace Base
