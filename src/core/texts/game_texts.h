// Every text the game shows, in Spanish, named by what it is: its messages and questions, the
// captions of its windows, controls and menus, and the about window's texts. What a screen
// reader hears is composed in spoken_texts and, of what an action did, in spoken_reports.
#pragma once

#include <string>

namespace trabadillo {

// The title of every message box and of the about window: the game's name without the
// version that the main window's caption adds.
inline const std::string kApplicationTitle = "Trabadillo";
inline const std::string kMainWindowCaption = "Trabadillo 1.0";

// Message boxes: the questions, the notices and their buttons.
inline const std::string kSaveQuestion = "Quieres guardar la partida?";
inline const std::string kLoadQuestion = "Quieres recuperar la partida guardada?";
inline const std::string kRestartQuestion = "Quieres reiniciar la partida?";
inline const std::string kExitQuestion = "Quieres salir?";
inline const std::string kWinNotice = "Felicidades!!. Lo has logrado.";
inline const std::string kOverlapNotice = "No puede haber fichas superpuestas.";
inline const std::string kSaveFailedNotice = "No se pudo guardar la partida.";
inline const std::string kNoSavedGameNotice = "No hay ninguna partida guardada.";
inline const std::string kYesButton = "Sí";
inline const std::string kNoButton = "No";
inline const std::string kOkButton = "Aceptar";

// The main window's controls and menus.
inline const std::string kSolutionCaption = "Solución";
inline const std::string kStepsCaption = "Pasos";
inline const std::string kCounterDesignCaption = "Label3";  // until the load handler sets the count
inline const std::string kGameMenuCaption = "Juego";
inline const std::string kSaveCaption = "Guardar";
inline const std::string kLoadCaption = "Cargar";
inline const std::string kRestartCaption = "Reiniciar";
inline const std::string kExitCaption = "Salir";
inline const std::string kPlayModeCaption = "Editar";
inline const std::string kEditModeCaption = "Editando";
inline const std::string kHelpMenuCaption = "Ayuda";
inline const std::string kInstructionsCaption = "Instrucciones";
inline const std::string kAboutCaption = "Acerca de...";

// The about window.
inline const std::string kAboutCloseHint = "[click para cerrar]";
inline const std::string kAboutCredit = "Por el equipo de Trabadillo";
inline const std::string kAboutWebAddress = "example.org";
inline const std::string kAboutMailAddress = "tb@example.org";
inline const std::string kAboutWebCaption = "Web:";
inline const std::string kAboutMailCaption = "Email: ";
inline const std::string kAboutTerms =
    "Trabadillo es de libre distribución, con licencia MIT: puedes usarlo, copiarlo, cambiarlo y "
    "regalarlo sin pedir permiso a nadie.";

}  // namespace trabadillo
