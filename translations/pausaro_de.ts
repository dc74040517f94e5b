<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Saver</name>
    <message>
        <source>-root draws only into the window XScreenSaver names in $XSCREENSAVER_WINDOW, and none is named; use /s to run the saver</source>
        <translation>-root zeichnet nur in das Fenster, das XScreenSaver in $XSCREENSAVER_WINDOW nennt, doch dort ist keines angegeben; starten Sie den Bildschirmschoner mit /s</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>The Pausaro screen saver is showing</source>
        <translation>Der Pausaro-Bildschirmschoner läuft</translation>
    </message>
    <message>
        <source>Usage: psaroscr /s | /c | -root [-window-id ID]
Pausaro&apos;s screen saver of moving exercise pictures.

  /s             run the saver over every monitor, the pictures on the pointer&apos;s
                 monitor
  /c             the saver&apos;s settings (its password)
  -root          draw into the window XScreenSaver gives ($XSCREENSAVER_WINDOW, or
                 -window-id ID); without either it refuses
  -h, --help     show this help
  -v, --version  show the version

Anything else ends at once.
</source>
        <translation>Aufruf: psaroscr /s | /c | -root [-window-id ID]
Pausaros Bildschirmschoner mit bewegten Übungsbildern.

  /s             den Bildschirmschoner auf allen Monitoren zeigen, die Bilder auf
                 dem Monitor mit dem Mauszeiger
  /c             die Einstellungen des Bildschirmschoners (sein Passwort)
  -root          in das Fenster zeichnen, das XScreenSaver übergibt
                 ($XSCREENSAVER_WINDOW oder -window-id ID); ohne eines davon
                 startet er nicht
  -h, --help     diese Hilfe anzeigen
  -v, --version  die Version anzeigen

Bei allen anderen Angaben endet er sofort.
</translation>
    </message>
    <message>
        <source>Old password incorrect</source>
        <translation>Das alte Passwort ist falsch</translation>
    </message>
    <message>
        <source>New password failed retype verify</source>
        <translation>Die Wiederholung stimmt nicht mit dem neuen Passwort überein</translation>
    </message>
    <message>
        <source>New password too long
Maximum length  %1 chars</source>
        <translation>Das neue Passwort ist zu lang
Höchstlänge  %1 Zeichen</translation>
    </message>
    <message>
        <source>Need Password</source>
        <translation>Passwort erforderlich</translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Passwort: </translation>
    </message>
    <message>
        <source>Password Invalid  </source>
        <translation>Passwort ungültig  </translation>
    </message>
</context>
<context>
    <name>Training</name>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>You are %1% through this training program.</source>
        <translation>Sie haben %1 % dieser Schulung durchlaufen.</translation>
    </message>
    <message>
        <source>You were not able to write to the file which records that you have done the training (%1) and will need to go through it again. Please inform your computer department of this problem.</source>
        <translation>Die Datei, in der Ihre Teilnahme an der Schulung vermerkt wird (%1), konnte nicht beschrieben werden, deshalb müssen Sie die Schulung noch einmal durchlaufen. Bitte melden Sie dieses Problem Ihrer IT-Abteilung.</translation>
    </message>
    <message>
        <source>Thank you for doing this training, %1.</source>
        <translation>Vielen Dank für Ihre Teilnahme an dieser Schulung, %1.</translation>
    </message>
    <message>
        <source>Please contact %1 if you have any safety related questions.</source>
        <translation>Bei Fragen zur Sicherheit wenden Sie sich bitte an %1.</translation>
    </message>
    <message>
        <source>Please contact %1 on %2 if you have any safety related questions.</source>
        <translation>Bei Fragen zur Sicherheit wenden Sie sich bitte an %1 unter %2.</translation>
    </message>
    <message>
        <source>Version: %1.%2</source>
        <translation>Version: %1.%2</translation>
    </message>
    <message>
        <source>This is the fifth day you have been prompted to do this training. This program will remain on your screen until you register that you have done the training. Please do it now, it will not take long.</source>
        <translation>Heute ist der fünfte Tag, an dem Sie aufgefordert werden, diese Schulung zu machen. Dieses Programm bleibt auf Ihrem Bildschirm, bis Sie registrieren, dass Sie die Schulung abgeschlossen haben. Bitte machen Sie sie jetzt, es dauert nicht lange.</translation>
    </message>
    <message>
        <source>This program will keep appearing until you complete this training. If after 5 days you have not completed it, this screen will remain on your screen until you have done it. Please do it now, it will not take long.</source>
        <translation>Dieses Programm erscheint so lange, bis Sie diese Schulung abgeschlossen haben. Haben Sie sie nach 5 Tagen noch nicht abgeschlossen, bleibt dieses Fenster auf Ihrem Bildschirm, bis Sie das nachgeholt haben. Bitte machen Sie sie jetzt, es dauert nicht lange.</translation>
    </message>
    <message>
        <source>It is important that you complete this training. It will not take long.</source>
        <translation>Es ist wichtig, dass Sie diese Schulung abschließen. Es dauert nicht lange.</translation>
    </message>
    <message>
        <source>No training files are available, please contact your network administrator or Corvale Ltd</source>
        <translation>Es sind keine Schulungsdateien vorhanden, bitte wenden Sie sich an Ihren Netzwerkadministrator oder an Corvale Ltd</translation>
    </message>
    <message>
        <source>You have not yet completed this training package. Do you want to exit anyway?</source>
        <translation>Sie haben diese Schulung noch nicht abgeschlossen. Möchten Sie trotzdem beenden?</translation>
    </message>
    <message>
        <source>You have completed this training package but have not registered it. Do you want to exit without registering?</source>
        <translation>Sie haben diese Schulung abgeschlossen, aber noch nicht registriert. Möchten Sie ohne Registrierung beenden?</translation>
    </message>
    <message>
        <source>You have not completed all of this training. Do you want to register anyway?</source>
        <translation>Sie haben diese Schulung nicht vollständig durchlaufen. Möchten Sie sich trotzdem registrieren?</translation>
    </message>
    <message>
        <source>File successfully saved. This program will now be closed down.  Thank you for completing this training.</source>
        <translation>Die Datei wurde gespeichert. Dieses Programm wird jetzt beendet.  Vielen Dank, dass Sie diese Schulung abgeschlossen haben.</translation>
    </message>
    <message>
        <source>Please contact Corvale Ltd if you have any safety related questions.</source>
        <translation>Bei Fragen zur Sicherheit wenden Sie sich bitte an Corvale Ltd.</translation>
    </message>
    <message>
        <source>Usage: ergovana [/register]
       ergovana --report [FILE] [--csv] [--expected LIST]
Pausaro&apos;s computer-safety training.

Without arguments the training is shown to browse; nothing is recorded.
  /register        the compulsory training for a log-on entry: shown only when it is due,
                   put off on at most four days, and recorded in the completion file
  --report [FILE]  print who completed the training, by group, from FILE or the
                   completion file PSARO.INI names; the file is only read
  --csv            the report as CSV (status,group,name,user_id,date)
  --expected LIST  also list who has not completed it: LIST is a file of user ids,
                   one a line, or group:NAME for the members of a Unix group
  -h, --help       show this help
  -v, --version    show the version

The &quot;Training&quot; section of PSARO.INI beside the program sets how often it is due.
</source>
        <translation>Aufruf: ergovana [/register]
        ergovana --report [DATEI] [--csv] [--expected LISTE]
Pausaros Schulung zur sicheren Bildschirmarbeit.

Ohne Argumente wird die Schulung nur zum Durchblättern gezeigt; nichts wird
aufgezeichnet.
  /register        die Pflichtschulung für einen Autostart-Eintrag: nur gezeigt, wenn
                   sie fällig ist, an höchstens vier Tagen aufschiebbar und in der
                   Abschlussdatei vermerkt
  --report [DATEI] nach Gruppen ausgeben, wer die Schulung abgeschlossen hat, aus DATEI
                   oder der Abschlussdatei, die PSARO.INI nennt; die Datei wird nur
                   gelesen
  --csv            der Bericht als CSV (status,group,name,user_id,date)
  --expected LISTE auch auflisten, wer sie noch nicht abgeschlossen hat: LISTE ist eine
                   Datei mit Benutzerkennungen, eine pro Zeile, oder group:NAME für
                   die Mitglieder einer Unix-Gruppe
  -h, --help       diese Hilfe anzeigen
  -v, --version    die Version anzeigen

Der Abschnitt „Training“ der PSARO.INI neben dem Programm legt fest, wie oft die
Schulung fällig ist.
</translation>
    </message>
</context>
<context>
    <name>TrainingPages</name>
    <message>
        <source>Why is computer safety important to you?</source>
        <translation>Warum ist sichere Bildschirmarbeit wichtig für Sie?</translation>
    </message>
    <message>
        <source>Pausaro provides instant access to safety information</source>
        <translation>Pausaro bietet sofortigen Zugang zu Sicherheitsinformationen</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>Pausaro guides you through this easy to use training</source>
        <translation>Pausaro führt Sie durch diese leicht verständliche Schulung</translation>
    </message>
    <message>
        <source>Contents of this training program</source>
        <translation>Inhalt dieser Schulung</translation>
    </message>
    <message>
        <source>Information gives you the power to change the way you work</source>
        <translation>Wissen gibt Ihnen die Kraft, anders zu arbeiten</translation>
    </message>
    <message>
        <source>What is good posture?</source>
        <translation>Was ist eine gute Haltung?</translation>
    </message>
    <message>
        <source>Use Pausaro to stop the slide into bad posture</source>
        <translation>Mit Pausaro rutschen Sie nicht in eine schlechte Haltung ab</translation>
    </message>
    <message>
        <source>How can you obtain a good posture?</source>
        <translation>Wie erreichen Sie eine gute Haltung?</translation>
    </message>
    <message>
        <source>Pausaro helps you obtain a good posture</source>
        <translation>Pausaro hilft Ihnen zu einer guten Haltung</translation>
    </message>
    <message>
        <source>Changing the way you work improves your health</source>
        <translation>Anders arbeiten, gesünder leben</translation>
    </message>
    <message>
        <source>Pausaro helps you learn a new way of working</source>
        <translation>Pausaro hilft Ihnen, anders zu arbeiten</translation>
    </message>
    <message>
        <source>Changing your work routine for better health</source>
        <translation>Ein gesünderer Arbeitsalltag</translation>
    </message>
    <message>
        <source>Pausaro reminds you to take regular breaks</source>
        <translation>Pausaro erinnert Sie an regelmäßige Pausen</translation>
    </message>
    <message>
        <source>Make your computer screen more ergonomic</source>
        <translation>Den Bildschirm ergonomisch einrichten</translation>
    </message>
    <message>
        <source>Make your keyboard more ergonomic</source>
        <translation>Die Tastatur ergonomisch einrichten</translation>
    </message>
    <message>
        <source>Pausaro protects you from keyboard injuries</source>
        <translation>Pausaro schützt Sie vor Beschwerden durch die Tastatur</translation>
    </message>
    <message>
        <source>Make your chair more ergonomic</source>
        <translation>Den Stuhl ergonomisch einstellen</translation>
    </message>
    <message>
        <source>Pausaro protects you from postural pains</source>
        <translation>Pausaro schützt Sie vor Haltungsschmerzen</translation>
    </message>
    <message>
        <source>Make your work space more ergonomic</source>
        <translation>Den Arbeitsplatz ergonomisch einrichten</translation>
    </message>
    <message>
        <source>Pausaro helps you help yourself</source>
        <translation>Pausaro hilft Ihnen, sich selbst zu helfen</translation>
    </message>
    <message>
        <source>Avoiding glare and reflections</source>
        <translation>Blendung und Spiegelungen vermeiden</translation>
    </message>
    <message>
        <source>Pausaro provides health and safety information to your screen</source>
        <translation>Pausaro bringt Informationen zum Arbeitsschutz auf Ihren Bildschirm</translation>
    </message>
    <message>
        <source>Make your mouse more ergonomic</source>
        <translation>Die Maus ergonomisch nutzen</translation>
    </message>
    <message>
        <source>You can make Pausaro hide using your mouse or keyboard</source>
        <translation>Sie können Pausaro mit Maus oder Tastatur ausblenden</translation>
    </message>
    <message>
        <source>Computer injuries and how to avoid them</source>
        <translation>Beschwerden durch Bildschirmarbeit vermeiden</translation>
    </message>
    <message>
        <source>Pausaro helps you avoid computer related injuries</source>
        <translation>Pausaro hilft Ihnen, Beschwerden durch Bildschirmarbeit zu vermeiden</translation>
    </message>
    <message>
        <source>Avoiding &apos;RSI&apos; and &apos;WRULDs&apos;</source>
        <translation>„RSI“ und „WRULDs“ vermeiden</translation>
    </message>
    <message>
        <source>Pausaro protects you from RSI and WRULDs</source>
        <translation>Pausaro schützt Sie vor RSI und WRULDs</translation>
    </message>
    <message>
        <source>Avoiding back and neck pain</source>
        <translation>Rücken- und Nackenschmerzen vermeiden</translation>
    </message>
    <message>
        <source>Pausaro protects you from back and neck pain</source>
        <translation>Pausaro schützt Sie vor Rücken- und Nackenschmerzen</translation>
    </message>
    <message>
        <source>Avoiding eye-strain, stress and headaches</source>
        <translation>Überanstrengte Augen, Stress und Kopfschmerzen vermeiden</translation>
    </message>
    <message>
        <source>Pausaro protects you from eye strain and stress</source>
        <translation>Pausaro schützt Sie vor überanstrengten Augen und Stress</translation>
    </message>
    <message>
        <source>Eye tests</source>
        <translation>Augenuntersuchungen</translation>
    </message>
    <message>
        <source>Pausaro protects you from eye-strain</source>
        <translation>Pausaro schützt Sie vor überanstrengten Augen</translation>
    </message>
    <message>
        <source>How does Pausaro help you stay healthy?</source>
        <translation>Wie hilft Pausaro Ihnen, gesund zu bleiben?</translation>
    </message>
    <message>
        <source>Pausaro changes the way you work and keeps you healthy</source>
        <translation>Pausaro verändert Ihre Arbeitsweise und hält Sie gesund</translation>
    </message>
    <message>
        <source>A brief guide to the UK regulations</source>
        <translation>Kurzer Leitfaden zu den britischen Vorschriften</translation>
    </message>
    <message>
        <source>This program gives access to relevant health &amp;&amp; safety information</source>
        <translation>Dieses Programm bietet Ihnen wichtige Informationen zu Sicherheit &amp;&amp; Gesundheit</translation>
    </message>
    <message>
        <source>Do you have any further questions or problems?</source>
        <translation>Haben Sie weitere Fragen oder Probleme?</translation>
    </message>
    <message>
        <source>Pausaro reduces the risk of injuries into the future</source>
        <translation>Pausaro senkt Ihr Verletzungsrisiko auch in Zukunft</translation>
    </message>
</context>
<context>
    <name>pausaro</name>
    <message>
        <source>Pausaro is already running</source>
        <translation>Pausaro läuft bereits</translation>
    </message>
    <message>
        <source>Pausaro</source>
        <translation>Pausaro</translation>
    </message>
</context>
<context>
    <name>pausaro::app::PsaroApp</name>
    <message>
        <source>Pausaro</source>
        <translation>Pausaro</translation>
    </message>
</context>
<context>
    <name>pausaro::control</name>
    <message>
        <source>Pausaro is not running (start it with &quot;psaro&quot;).</source>
        <translation>Pausaro läuft nicht (starten Sie es mit „psaro“).</translation>
    </message>
    <message>
        <source>Usage: psaro [options] [MINUTES]</source>
        <translation>Aufruf: psaro [Optionen] [MINUTES]</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <source>Print the minutes to the next break, whether a break is on and whether the reminder is suspended.</source>
        <translation>Ausgeben, wie viele Minuten es bis zur nächsten Pause sind, ob gerade eine Pause läuft und ob die Erinnerung ausgesetzt ist.</translation>
    </message>
    <message>
        <source>With --status: print it as JSON.</source>
        <translation>Mit --status: als JSON ausgeben.</translation>
    </message>
    <message>
        <source>Restart the timer, as &quot;Restart Timer&quot; does.</source>
        <translation>Den Timer neu starten (wie „Timer starten“).</translation>
    </message>
    <message>
        <source>Suspend the reminder for MINUTES (the settings&apos; suspend minutes when none are given), as &quot;Suspend&quot; does.</source>
        <translation>Die Erinnerung für MINUTES Minuten aussetzen wie „Aussetzen“ (ohne Angabe so lange, wie die Einstellungen vorgeben).</translation>
    </message>
    <message>
        <source>Bring the reminder&apos;s window to the front.</source>
        <translation>Das Fenster der Erinnerung in den Vordergrund holen.</translation>
    </message>
    <message>
        <source>Print, for each break log in FOLDER (one per user), the breaks taken and cancelled, the per cent cancelled and the days used per month. Needs no running copy.</source>
        <translation>Für jedes Pausenprotokoll in FOLDER (eines pro Benutzer) je Monat die genommenen und abgebrochenen Pausen, den Anteil abgebrochener Pausen in Prozent und die Nutzungstage ausgeben. Dafür muss Pausaro nicht laufen.</translation>
    </message>
    <message>
        <source>With --report: print it as CSV.</source>
        <translation>Mit --report: als CSV ausgeben.</translation>
    </message>
    <message>
        <source>Pausaro break reminder. Without options it starts the reminder; the options below
control a copy that is already running for this user, and --report reads a
folder of break logs.
Exit status: 0 done, 1 Pausaro is not running, 2 wrong usage or a folder that cannot
be read, 3 refused or busy, 4 no display.</source>
        <translation>Pausaro-Pausenerinnerung. Ohne Optionen startet es die Erinnerung; die Optionen unten
steuern ein Pausaro, das für diesen Benutzer schon läuft, und --report liest einen
Ordner mit Pausenprotokollen.
Exit-Status: 0 erledigt, 1 Pausaro läuft nicht, 2 falscher Aufruf oder ein Ordner, der
nicht gelesen werden kann, 3 abgelehnt oder beschäftigt, 4 keine Anzeige.</translation>
    </message>
    <message>
        <source>With --suspend: the minutes.</source>
        <translation>Mit --suspend: die Minuten.</translation>
    </message>
    <message>
        <source>give --report FOLDER, with --csv at most.</source>
        <translation>Geben Sie --report FOLDER an, höchstens zusammen mit --csv.</translation>
    </message>
    <message>
        <source>--report needs a folder.</source>
        <translation>--report braucht einen Ordner.</translation>
    </message>
    <message>
        <source>MINUTES must be a whole number from 1 to %1.</source>
        <translation>MINUTES muss eine ganze Zahl von 1 bis %1 sein.</translation>
    </message>
    <message>
        <source>give one of --status, --restart-timer, --suspend [MINUTES] or --show.</source>
        <translation>Geben Sie eine der Optionen --status, --restart-timer, --suspend [MINUTES] oder --show an.</translation>
    </message>
    <message>
        <source>
Try &quot;psaro --help&quot;.
</source>
        <translation>
Siehe „psaro --help“.
</translation>
    </message>
    <message>
        <source>psaro: Pausaro is busy; try again in a moment.
</source>
        <translation>psaro: Pausaro ist beschäftigt; versuchen Sie es gleich noch einmal.
</translation>
    </message>
    <message>
        <source>psaro: the running copy gave no status.
</source>
        <translation>psaro: Das laufende Pausaro hat keinen Status geliefert.
</translation>
    </message>
    <message>
        <source>psaro: &quot;Restart Timer&quot; is not available at the moment (a break is just starting); try again in a few seconds.
</source>
        <translation>psaro: „Timer starten“ ist gerade nicht verfügbar (eine Pause beginnt soeben); versuchen Sie es in ein paar Sekunden noch einmal.
</translation>
    </message>
    <message>
        <source>psaro: Pausaro is already suspended.
</source>
        <translation>psaro: Pausaro ist bereits ausgesetzt.
</translation>
    </message>
    <message>
        <source>psaro: the administrator has fixed the suspend time at %1 minutes; run &quot;psaro --suspend&quot; without minutes.
</source>
        <translation>psaro: Der Administrator hat die Aussetzzeit auf %1 Minuten festgelegt; rufen Sie „psaro --suspend“ ohne Minuten auf.
</translation>
    </message>
    <message>
        <source>psaro: the suspend time is 0 minutes, so there is nothing to suspend.
</source>
        <translation>psaro: Die Aussetzzeit beträgt 0 Minuten, es gibt also nichts auszusetzen.
</translation>
    </message>
    <message>
        <source>next break in 1 minute</source>
        <translation>nächste Pause in 1 Minute</translation>
    </message>
    <message>
        <source>next break in %1 minutes</source>
        <translation>nächste Pause in %1 Minuten</translation>
    </message>
    <message>
        <source> of counting</source>
        <translation> Zählzeit</translation>
    </message>
    <message>
        <source>, a break is on</source>
        <translation>, eine Pause läuft</translation>
    </message>
    <message>
        <source>, no break on</source>
        <translation>, keine Pause</translation>
    </message>
    <message>
        <source>, not suspended</source>
        <translation>, nicht ausgesetzt</translation>
    </message>
    <message>
        <source>, suspended for 1 more minute</source>
        <translation>, noch 1 Minute ausgesetzt</translation>
    </message>
    <message>
        <source>, suspended for %1 more minutes</source>
        <translation>, noch %1 Minuten ausgesetzt</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>kein Ordner</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Genommen</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>% cancelled</source>
        <translation>% abgebrochen</translation>
    </message>
    <message>
        <source>Days used</source>
        <translation>Nutzungstage</translation>
    </message>
    <message>
        <source>(no breaks or use recorded)</source>
        <translation>(keine Pausen oder Nutzung aufgezeichnet)</translation>
    </message>
    <message>
        <source>Break logs in %1

</source>
        <translation>Pausenprotokolle in %1

</translation>
    </message>
    <message>
        <source>No logs.
</source>
        <translation>Keine Protokolle.
</translation>
    </message>
    <message>
        <source>psaro: cannot read the folder of logs %1: %2
</source>
        <translation>psaro: Der Protokollordner %1 kann nicht gelesen werden: %2
</translation>
    </message>
    <message>
        <source>psaro: cannot read the log %1; left out
</source>
        <translation>psaro: Das Protokoll %1 kann nicht gelesen werden; ausgelassen
</translation>
    </message>
</context>
<context>
    <name>pausaro::core</name>
    <message>
        <source>Align on left</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>Align on right</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>Normal shape</source>
        <translation>Normale Form</translation>
    </message>
    <message>
        <source>These timings have been set across the network:</source>
        <translation>Diese Zeiten wurden über das Netzwerk festgelegt:</translation>
    </message>
    <message>
        <source>Timing and duration of prompts</source>
        <translation>Abstand und Dauer der Pausen</translation>
    </message>
</context>
<context>
    <name>pausaro::core::BreakCycle</name>
    <message>
        <source>A break in one minute</source>
        <translation>Pause in einer Minute</translation>
    </message>
    <message>
        <source>Time for a break</source>
        <translation>Zeit für eine Pause</translation>
    </message>
    <message numerus="yes">
        <source>A %n minute break in one minute</source>
        <translation>
            <numerusform>In einer Minute: %n Min. Pause</numerusform>
            <numerusform>In einer Minute: %n Min. Pause</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>Noch %n Min.</numerusform>
            <numerusform>Noch %n Min.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pausaro::core::MainWindowState</name>
    <message>
        <source>Pausaro</source>
        <translation>Pausaro</translation>
    </message>
    <message>
        <source>Pausaro, guarding your health at work</source>
        <translation>Pausaro, für Ihre Gesundheit im Büro</translation>
    </message>
    <message>
        <source>&amp;Link to Safety document</source>
        <translation>&amp;Link zum Sicherheitsdokument</translation>
    </message>
    <message>
        <source>Timer set to 600 minutes.</source>
        <translation>Timer: 600 Minuten.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Taking breaks protects from injury</source>
        <translation>Pausen schützen vor Verletzungen</translation>
    </message>
</context>
<context>
    <name>pausaro::core::Reminder</name>
    <message>
        <source>Beware of over-use injuries</source>
        <translation>Vorsicht vor Überlastungsschäden</translation>
    </message>
    <message>
        <source>Look away and rest your eyes</source>
        <translation>Wegschauen und Augen entspannen</translation>
    </message>
    <message>
        <source>Stretching is good for you</source>
        <translation>Dehnen tut Ihnen gut</translation>
    </message>
    <message>
        <source>Sitting still for too long can hurt</source>
        <translation>Langes Stillsitzen schadet</translation>
    </message>
    <message>
        <source>Taking breaks protects from injury</source>
        <translation>Pausen schützen vor Verletzungen</translation>
    </message>
</context>
<context>
    <name>pausaro::core::texts</name>
    <message>
        <source>Pausaro</source>
        <translation>Pausaro</translation>
    </message>
    <message>
        <source>Pausaro is paused</source>
        <translation>Pausaro ausgesetzt</translation>
    </message>
    <message>
        <source>Your break is now over</source>
        <translation>Ihre Pause ist vorbei</translation>
    </message>
    <message>
        <source>S&amp;uspend</source>
        <translation>A&amp;ussetzen</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Take a %1 minute break</source>
        <translation>Machen Sie %1 Min. Pause</translation>
    </message>
    <message>
        <source>Timer set to 1 minute</source>
        <translation>Timer: 1 Minute</translation>
    </message>
    <message>
        <source>Timer set to %1 minutes</source>
        <translation>Timer: %1 Minuten</translation>
    </message>
    <message>
        <source>Timer set to %1 mins</source>
        <translation>Timer: %1 Min.</translation>
    </message>
</context>
<context>
    <name>pausaro::desktop::DisplayProbe</name>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set, so there is no X server to show the windows on</source>
        <translation>keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt, es gibt also keinen X-Server, der die Fenster zeigen könnte</translation>
    </message>
    <message>
        <source>no X display: DISPLAY is not set, so the Wayland desktop runs no XWayland to show the windows on</source>
        <translation>keine X-Anzeige: DISPLAY ist nicht gesetzt, die Wayland-Arbeitsumgebung startet also kein XWayland, das die Fenster zeigen könnte</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>die X-Anzeige „%1“ lässt sich nicht öffnen</translation>
    </message>
</context>
<context>
    <name>pausaro::exercises</name>
    <message>
        <source>Good posture</source>
        <translation>Gute Haltung</translation>
    </message>
    <message>
        <source>Finger stretches</source>
        <translation>Fingerdehnung</translation>
    </message>
    <message>
        <source>Wrist stretches</source>
        <translation>Handgelenke</translation>
    </message>
    <message>
        <source>Eye relaxation</source>
        <translation>Augenpause</translation>
    </message>
    <message>
        <source>Back exercises</source>
        <translation>Rückenübungen</translation>
    </message>
    <message>
        <source>Neck stretches</source>
        <translation>Nackendehnung</translation>
    </message>
    <message>
        <source>Shoulder rolls</source>
        <translation>Schulterkreisen</translation>
    </message>
    <message>
        <source>Short walk</source>
        <translation>Spaziergang</translation>
    </message>
</context>
<context>
    <name>pausaro::exercises::ExerciseCountdown</name>
    <message>
        <source> %1 minute(s) left </source>
        <translation> Noch %1 Min. </translation>
    </message>
</context>
<context>
    <name>pausaro::exercises::frmStretchText</name>
    <message>
        <source>Do this short set of exercises to protect you from pain and injury:</source>
        <translation>Diese kurzen Übungen schützen Sie vor Schmerzen und Verletzungen:</translation>
    </message>
    <message>
        <source>Stretch with Pausaro%1 (Please do not look at your screen while stretching)</source>
        <translation>Dehnen mit Pausaro%1 (Bitte schauen Sie beim Dehnen nicht auf den Bildschirm)</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>Border of %1</source>
        <translation>Rahmen: %1</translation>
    </message>
    <message>
        <source>Border of the time remaining</source>
        <translation>Rahmen der verbleibenden Zeit</translation>
    </message>
    <message>
        <source>Border of the details button</source>
        <translation>Rahmen der Schaltfläche für Details</translation>
    </message>
    <message>
        <source>Double-click or press F1 for details</source>
        <translation>Doppelklick oder F1 für Details</translation>
    </message>
    <message>
        <source>Press &apos;F1&apos;  or double-click on a picture for more information and details.</source>
        <translation>Drücken Sie „F1“  oder doppelklicken Sie auf ein Bild, um mehr zu erfahren.</translation>
    </message>
    <message>
        <source>Company picture</source>
        <translation>Firmenbild</translation>
    </message>
    <message>
        <source>Time remaining for exercises:</source>
        <translation>Verbleibende Übungszeit:</translation>
    </message>
    <message>
        <source>&amp;More exercise details</source>
        <translation>&amp;Mehr zu den Übungen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>Exercise time is over</source>
        <translation>Die Übungszeit ist vorbei</translation>
    </message>
    <message>
        <source>Your exercise time is now over.  You may return to your work.  Would you like to stop exercising?</source>
        <translation>Ihre Übungszeit ist jetzt vorbei.  Sie können zu Ihrer Arbeit zurückkehren.  Möchten Sie die Übungen beenden?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>pausaro::log::Statistics</name>
    <message>
        <source>Error, please delete log file</source>
        <translation>Fehler, bitte löschen Sie die Protokolldatei</translation>
    </message>
    <message>
        <source>Statistical results</source>
        <translation>Statistische Auswertung</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A day of the month and the name of its month: &quot;21 March&quot;.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>1 break</source>
        <translation>1 Pause</translation>
    </message>
    <message>
        <source>%1 breaks</source>
        <translation>%1 Pausen</translation>
    </message>
    <message>
        <source>, %1 cancelled</source>
        <translation>, %1 abgebrochen</translation>
    </message>
    <message>
        <source>%1 hours used in 1 run, </source>
        <translation>%1 Stunden Nutzung in 1 Sitzung, </translation>
    </message>
    <message>
        <source>%1 hours used in %2 runs, </source>
        <translation>%1 Stunden Nutzung in %2 Sitzungen, </translation>
    </message>
    <message>
        <source>not used, </source>
        <translation>nicht genutzt, </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>1 day used</source>
        <translation>1 Tag genutzt</translation>
    </message>
    <message>
        <source>%1 days used</source>
        <translation>%1 Tage genutzt</translation>
    </message>
    <message>
        <source>, %1 hours a day</source>
        <translation>, %1 Stunden pro Tag</translation>
    </message>
    <message>
        <source>, most on %1 (%2 hours)</source>
        <translation>, die meiste Nutzung am %1 (%2 Stunden)</translation>
    </message>
    <message>
        <source>, most in %1 (%2 hours a day)</source>
        <translation>, die meiste Nutzung: %1 (%2 Stunden pro Tag)</translation>
    </message>
    <message>
        <source>, most cancelled on %1 (%2 %)</source>
        <translation>, am häufigsten abgebrochen am %1 (%2 %)</translation>
    </message>
    <message>
        <source>, most cancelled in %1 (%2 %)</source>
        <translation>, am häufigsten abgebrochen: %1 (%2 %)</translation>
    </message>
    <message>
        <source>No period chosen</source>
        <translation>Kein Zeitraum gewählt</translation>
    </message>
</context>
<context>
    <name>pausaro::log::UsageChart</name>
    <message>
        <source>Cancelled</source>
        <comment>breaks of a month or a year, beside &quot;Breaks taken&quot;</comment>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Jan</source>
        <extracomment>The short name of a month under its bar.</extracomment>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>Usage chart</source>
        <translation>Nutzungsdiagramm</translation>
    </message>
    <message>
        <source>Hours used</source>
        <translation>Nutzungsstunden</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Hours a day used</source>
        <translation>Nutzungsstunden pro Tag</translation>
    </message>
    <message>
        <source>Breaks taken</source>
        <translation>Genommene Pausen</translation>
    </message>
    <message>
        <source>No chart: choose a period with a month and a year</source>
        <translation>Kein Diagramm: Wählen Sie einen Zeitraum mit Monat und Jahr</translation>
    </message>
    <message>
        <source>24 h</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>No use recorded on this day</source>
        <translation>An diesem Tag wurde keine Nutzung aufgezeichnet</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>No use recorded in this month</source>
        <translation>In diesem Monat wurde keine Nutzung aufgezeichnet</translation>
    </message>
    <message>
        <source>No use recorded in this year</source>
        <translation>In diesem Jahr wurde keine Nutzung aufgezeichnet</translation>
    </message>
    <message>
        <source>No use recorded in these years</source>
        <translation>In diesen Jahren wurde keine Nutzung aufgezeichnet</translation>
    </message>
</context>
<context>
    <name>pausaro::log::frmLog</name>
    <message>
        <source>This file is used to save your break statistics.  If you want to change this please enter a valid directory and a filename (based on your User ID or name) which must end in &apos;.LOG&apos;</source>
        <translation>In dieser Datei wird Ihre Pausenstatistik gespeichert.  Wenn Sie das ändern möchten, geben Sie bitte einen gültigen Ordner und einen Dateinamen (nach Ihrer Benutzerkennung oder Ihrem Namen) ein, der auf „.LOG“ enden muss</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>A specific day:</source>
        <translation>Bestimmter Tag:</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>A specific month:</source>
        <translation>Bestimmter Monat:</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>A specific year:</source>
        <translation>Bestimmtes Jahr:</translation>
    </message>
    <message>
        <source>Logging statistics for Pausaro</source>
        <translation>Protokollierung für Pausaro</translation>
    </message>
    <message>
        <source>Monitor use of Pausaro (uses a log file:)</source>
        <translation>Nutzung protokollieren (Datei:)</translation>
    </message>
    <message>
        <source>Log file</source>
        <translation>Protokolldatei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Setting the Time Criteria</source>
        <translation>Zeitraum festlegen</translation>
    </message>
    <message>
        <source>Please select a length of time over which to analyse the log record:</source>
        <translation>Bitte wählen Sie, über welchen Zeitraum das Protokoll ausgewertet wird:</translation>
    </message>
    <message>
        <source>1 Day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>1 Month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>Date criterion</source>
        <translation>Datumskriterium</translation>
    </message>
    <message>
        <source>Please select the time period to look at:</source>
        <translation>Bitte wählen Sie den Zeitraum:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Statistical Results</source>
        <translation>Statistische Auswertung</translation>
    </message>
    <message>
        <source>Number of breaks</source>
        <translation>Anzahl der Pausen</translation>
    </message>
    <message>
        <source>Percentage cancelled</source>
        <translation>Abgebrochen (%)</translation>
    </message>
    <message>
        <source>Average daily use (hrs)</source>
        <translation>Nutzung pro Tag (Std.)</translation>
    </message>
    <message>
        <source>Number of days used</source>
        <translation>Nutzungstage</translation>
    </message>
    <message>
        <source>Pausaro</source>
        <translation>Pausaro</translation>
    </message>
    <message>
        <source>Your log file:</source>
        <translation>Ihre Protokolldatei:</translation>
    </message>
    <message>
        <source>Log files which are above your danger levels:</source>
        <translation>Protokolldateien über Ihren Warnschwellen:</translation>
    </message>
</context>
<context>
    <name>pausaro::mainwindow</name>
    <message>
        <source>Time for a break</source>
        <translation>Zeit für eine Pause</translation>
    </message>
    <message>
        <source>Suspended for 1 more minute</source>
        <translation>Noch 1 Minute ausgesetzt</translation>
    </message>
    <message>
        <source>Suspended for %1 more minutes</source>
        <translation>Noch %1 Minuten ausgesetzt</translation>
    </message>
    <message>
        <source>Next break in less than a minute</source>
        <translation>Nächste Pause in weniger als einer Minute</translation>
    </message>
    <message>
        <source>Next break in 1 minute</source>
        <translation>Nächste Pause in 1 Minute</translation>
    </message>
    <message>
        <source>Next break in %1 minutes</source>
        <translation>Nächste Pause in %1 Minuten</translation>
    </message>
</context>
<context>
    <name>pausaro::mainwindow::frmPausaro</name>
    <message>
        <source>Pausaro</source>
        <translation>Pausaro</translation>
    </message>
    <message>
        <source>&amp;Restart Timer</source>
        <translation>Timer &amp;starten</translation>
    </message>
    <message>
        <source>Restart Timer</source>
        <translation>Timer starten</translation>
    </message>
    <message>
        <source>&amp;Link to Safety document</source>
        <translation>&amp;Link zum Sicherheitsdokument</translation>
    </message>
    <message>
        <source>Taking breaks protects from injury</source>
        <translation>Pausen schützen vor Verletzungen</translation>
    </message>
    <message>
        <source>Timer set to 600 minutes.</source>
        <translation>Timer: 600 Minuten.</translation>
    </message>
    <message>
        <source>Press &apos;F1&apos; for Help</source>
        <translation>Hilfe mit „F1“</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>When set up on a network, this button will provide a link to your company safety document. Alternatively this button can be hidden. Please use the Administrator program to set this up.</source>
        <translation>Wenn Pausaro im Netzwerk eingerichtet ist, öffnet diese Schaltfläche das Sicherheitsdokument Ihrer Firma. Die Schaltfläche kann auch ausgeblendet werden. Bitte richten Sie das mit dem Administratorprogramm ein.</translation>
    </message>
    <message>
        <source>No current link set up</source>
        <translation>Derzeit ist kein Link eingerichtet</translation>
    </message>
    <message>
        <source>The program link to see additional information is invalid, Please contact your network administrator to correct it.</source>
        <translation>Der Programmlink zu weiteren Informationen ist ungültig. Bitte wenden Sie sich an Ihren Netzwerkadministrator, damit er ihn korrigiert.</translation>
    </message>
    <message>
        <source>Bad program link</source>
        <translation>Ungültiger Programmlink</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Hide &amp;Me</source>
        <translation>&amp;Ausblenden</translation>
    </message>
    <message>
        <source>Ergovana</source>
        <translation>Ergovana</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Dehnen</translation>
    </message>
    <message>
        <source>Count time &amp;away as a break</source>
        <translation>Abwesenheit als Pause &amp;zählen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Change Settings</source>
        <translation>Einstellungen &amp;ändern</translation>
    </message>
    <message>
        <source>Breaks statistics</source>
        <translation>Pausenstatistik</translation>
    </message>
    <message>
        <source>S&amp;tretch</source>
        <translation>Deh&amp;nen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help on Pausaro</source>
        <translation>Hilfe zu Pausaro</translation>
    </message>
    <message>
        <source>About Pausaro</source>
        <translation>Über Pausaro</translation>
    </message>
    <message>
        <source>Quick Tour</source>
        <translation>Kurzeinführung</translation>
    </message>
    <message>
        <source>&amp;Show Pausaro</source>
        <translation>Pausaro &amp;anzeigen</translation>
    </message>
    <message>
        <source>Pausaro has been set up so that you cannot stop it from running.  Please contact your network administrator if this causes you a problem.</source>
        <translation>Pausaro wurde so eingerichtet, dass Sie es nicht beenden können.  Bitte wenden Sie sich an Ihren Netzwerkadministrator, wenn Ihnen das Probleme bereitet.</translation>
    </message>
    <message>
        <source>Cannot stop Pausaro</source>
        <translation>Pausaro kann nicht beendet werden</translation>
    </message>
    <message>
        <source>Do you want to exit Pausaro?</source>
        <translation>Möchten Sie Pausaro beenden?</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Bitte bestätigen</translation>
    </message>
</context>
<context>
    <name>pausaro::saver::BlankScreen</name>
    <message>
        <source>Pausaro screen saver</source>
        <translation>Pausaro-Bildschirmschoner</translation>
    </message>
</context>
<context>
    <name>pausaro::saver::Mosaiko</name>
    <message>
        <source>Pausaro screen saver</source>
        <translation>Pausaro-Bildschirmschoner</translation>
    </message>
    <message>
        <source> This is where the quotes and messages go </source>
        <translation> Hier erscheinen Zitate und Hinweise </translation>
    </message>
</context>
<context>
    <name>pausaro::saver::Password</name>
    <message>
        <source>Pausaro screen saver password</source>
        <translation>Passwort des Pausaro-Bildschirmschoners</translation>
    </message>
    <message>
        <source>Please enter a password for this screen saver.  This password is specifically for this screen saver. Please remember it or you will have to stop using this screen saver.  You should use the same password which you use for your other screen savers.</source>
        <translation>Bitte geben Sie ein Passwort für diesen Bildschirmschoner ein.  Dieses Passwort gilt nur für diesen Bildschirmschoner. Merken Sie es sich gut, sonst können Sie diesen Bildschirmschoner nicht mehr verwenden.  Verwenden Sie dasselbe Passwort wie für Ihre anderen Bildschirmschoner.</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Altes Passwort:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>New Password Retyped:</source>
        <translation>Neues Passwort wiederholen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>pausaro::saver::SetupForm</name>
    <message>
        <source>Pausaro screen saver</source>
        <translation>Pausaro-Bildschirmschoner</translation>
    </message>
    <message>
        <source>Pausaro Exercise Screen Saver</source>
        <translation>Pausaro-Übungsbildschirmschoner</translation>
    </message>
    <message>
        <source>Set/change Password</source>
        <translation>Passwort festlegen/ändern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This screen saver reminds you to do stretching exercises to reduce injuries and stress.</source>
        <translation>Dieser Bildschirmschoner erinnert Sie an Dehnübungen, um Verletzungen und Stress vorzubeugen.</translation>
    </message>
</context>
<context>
    <name>pausaro::settings::AutoStartSetup</name>
    <message>
        <source>Pausaro</source>
        <translation>Pausaro</translation>
    </message>
    <message>
        <source>Do you want %1 to start up every time you open Windows?</source>
        <translation>Möchten Sie %1 bei jedem Windows-Start automatisch starten?</translation>
    </message>
    <message>
        <source>An icon has been added to your StartUp group.  If the StartUp group folder appears, please close it down and continue setting up Pausaro</source>
        <translation>Ihrer Autostart-Gruppe wurde ein Symbol hinzugefügt.  Falls der Ordner der Autostart-Gruppe erscheint, schließen Sie ihn bitte und richten Sie Pausaro weiter ein</translation>
    </message>
    <message>
        <source>An icon has been deleted from your StartUp group.  If the StartUp group folder appears, please close it down and continue setting up Pausaro</source>
        <translation>Aus Ihrer Autostart-Gruppe wurde ein Symbol entfernt.  Falls der Ordner der Autostart-Gruppe erscheint, schließen Sie ihn bitte und richten Sie Pausaro weiter ein</translation>
    </message>
</context>
<context>
    <name>pausaro::settings::SettingsLogic</name>
    <message>
        <source>You have just deactivated the sound option. It is possible that you miss some reminders because of it.</source>
        <translation>Sie haben gerade die Warntöne ausgeschaltet. Dadurch könnten Sie manche Erinnerungen verpassen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>You have just deactivated the option which places Pausaro on top of other programs. It is possible that you miss some reminders because of it.</source>
        <translation>Sie haben gerade die Option ausgeschaltet, die Pausaro vor anderen Programmen anzeigt. Dadurch könnten Sie manche Erinnerungen verpassen.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Invalid Time, must be between 1 and 240 mins (4 hours)</source>
        <translation>Ungültige Zeit, sie muss zwischen 1 und 240 Min. (4 Stunden) liegen</translation>
    </message>
    <message>
        <source>Pausaro</source>
        <translation>Pausaro</translation>
    </message>
    <message>
        <source>Timer set to 1 minute.</source>
        <translation>Timer: 1 Minute.</translation>
    </message>
</context>
<context>
    <name>pausaro::settings::frmSettings</name>
    <message>
        <source>Select a colour either by double-clicking it with the mouse or by pressing the appropriate number and selecting the OK button.</source>
        <translation>Doppelklicken Sie auf eine Farbe, oder drücken Sie ihre Nummer und wählen Sie „OK“.</translation>
    </message>
    <message>
        <source>Pausaro Settings (Press F1 for help)</source>
        <translation>Pausaro-Einstellungen (Hilfe mit F1)</translation>
    </message>
    <message>
        <source>Timing and duration of prompts</source>
        <translation>Abstand und Dauer der Pausen</translation>
    </message>
    <message>
        <source>Breaks at regular intervals</source>
        <translation>Regelmäßige Pausen</translation>
    </message>
    <message>
        <source>Increasingly long breaks</source>
        <translation>Gestaffelte Pausen</translation>
    </message>
    <message>
        <source>Enter a break frequency and duration here (mins):</source>
        <translation>Geben Sie hier Abstand und Dauer der Pausen ein (Min.):</translation>
    </message>
    <message>
        <source>Time between breaks:</source>
        <translation>Pausenabstand:</translation>
    </message>
    <message>
        <source>Time between breaks</source>
        <translation>Pausenabstand</translation>
    </message>
    <message>
        <source>Duration of break:</source>
        <translation>Pausendauer:</translation>
    </message>
    <message>
        <source>Duration of break</source>
        <translation>Pausendauer</translation>
    </message>
    <message>
        <source>minutes every 20 mins</source>
        <translation>Minuten alle 20 Min.</translation>
    </message>
    <message>
        <source>minutes every hour</source>
        <translation>Minuten jede Stunde</translation>
    </message>
    <message>
        <source>minutes every 2 hours</source>
        <translation>Minuten alle 2 Stunden</translation>
    </message>
    <message>
        <source>minutes every 4 hours</source>
        <translation>Minuten alle 4 Stunden</translation>
    </message>
    <message>
        <source>Break %1</source>
        <translation>Pause %1</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>View exercises</source>
        <translation>Übungen anzeigen</translation>
    </message>
    <message>
        <source>Use warning sounds</source>
        <translation>Warntöne verwenden</translation>
    </message>
    <message>
        <source>Hide immediately on start up</source>
        <translation>Beim Start sofort ausblenden</translation>
    </message>
    <message>
        <source>Appear on Top</source>
        <translation>Im Vordergrund anzeigen</translation>
    </message>
    <message>
        <source>Maximise when activated</source>
        <translation>Bei Aktivierung maximieren</translation>
    </message>
    <message>
        <source>Change Screen Colour</source>
        <translation>Bildschirmfarbe ändern</translation>
    </message>
    <message>
        <source>De-activate for</source>
        <translation>Deaktivieren für</translation>
    </message>
    <message>
        <source>minutes when &quot;Suspend&quot; option is pressed</source>
        <translation>Minuten, wenn „Aussetzen“ gewählt wird</translation>
    </message>
    <message>
        <source>Minutes to de-activate when Suspend is pressed</source>
        <translation>Minuten der Deaktivierung bei „Aussetzen“</translation>
    </message>
    <message>
        <source>Hold breaks during full-screen programs</source>
        <translation>Pausen bei Vollbildprogrammen aufschieben</translation>
    </message>
    <message>
        <source>While a presentation, video or game fills the screen, a break that falls due waits until it ends, at most 30 minutes.</source>
        <translation>Solange eine Präsentation, ein Video oder ein Spiel den ganzen Bildschirm füllt, wartet eine fällige Pause bis zu dessen Ende, höchstens 30 Minuten.</translation>
    </message>
    <message>
        <source>Announce breaks with desktop notifications</source>
        <translation>Pausen mit Desktop-Benachrichtigungen ankündigen</translation>
    </message>
    <message>
        <source>A desktop notification one minute before each break and when it starts, seen on every monitor and workspace.</source>
        <translation>Eine Desktop-Benachrichtigung eine Minute vor jeder Pause und zu ihrem Beginn, sichtbar auf jedem Monitor und jeder Arbeitsfläche.</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select a colour:</source>
        <translation>Bitte wählen Sie eine Farbe:</translation>
    </message>
    <message>
        <source>OK, apply the colour</source>
        <translation>OK, Farbe übernehmen</translation>
    </message>
    <message>
        <source>Colour %1: red %2, green %3, blue %4</source>
        <translation>Farbe %1: Rot %2, Grün %3, Blau %4</translation>
    </message>
    <message>
        <source>Current screen colour: red %1, green %2, blue %3</source>
        <translation>Aktuelle Bildschirmfarbe: Rot %1, Grün %2, Blau %3</translation>
    </message>
</context>
<context>
    <name>pausaro::tour</name>
    <message>
        <source>Note that none of the screens actually work while this tour is running.</source>
        <translation>Beachten Sie, dass die gezeigten Fenster während dieser Einführung nicht funktionieren.</translation>
    </message>
    <message>
        <source>Welcome to Pausaro</source>
        <translation>Willkommen bei Pausaro</translation>
    </message>
    <message>
        <source>This short tour shows you around Pausaro.</source>
        <translation>Diese kurze Einführung stellt Ihnen Pausaro vor.</translation>
    </message>
    <message>
        <source>Press &apos;Continue&apos; to go to the next page and &apos;Back&apos; to see the previous one again.</source>
        <translation>Klicken Sie auf „Weiter“, um zur nächsten Seite zu gehen, und auf „Zurück“, um die vorherige noch einmal zu sehen.</translation>
    </message>
    <message>
        <source>Press &apos;Cancel&apos; at any time to end the tour.</source>
        <translation>Mit „Beenden“ verlassen Sie die Einführung jederzeit.</translation>
    </message>
    <message>
        <source>Working at a computer for hours without a pause can lead to injuries of:</source>
        <translation>Stundenlange Bildschirmarbeit ohne Pause kann Beschwerden verursachen an:</translation>
    </message>
    <message>
        <source>  1. the fingers and wrists,</source>
        <translation>  1. Fingern und Handgelenken,</translation>
    </message>
    <message>
        <source>  2. the back and neck,</source>
        <translation>  2. Rücken und Nacken,</translation>
    </message>
    <message>
        <source>  3. the eyes.</source>
        <translation>  3. den Augen.</translation>
    </message>
    <message>
        <source>They are easy to prevent.</source>
        <translation>Dem lässt sich leicht vorbeugen.</translation>
    </message>
    <message>
        <source>Active protection</source>
        <translation>Aktiver Schutz</translation>
    </message>
    <message>
        <source>The most important protection is to take short breaks regularly.</source>
        <translation>Der wichtigste Schutz sind regelmäßige kurze Pausen.</translation>
    </message>
    <message>
        <source>A few minutes away from the keyboard and the screen let your muscles and eyes recover.</source>
        <translation>Schon ein paar Minuten abseits von Tastatur und Bildschirm geben Muskeln und Augen Zeit, sich zu erholen.</translation>
    </message>
    <message>
        <source>Pro-active prompts</source>
        <translation>Aktive Erinnerungen</translation>
    </message>
    <message>
        <source>Pausaro reminds you: it comes up at regular intervals and tells you to take a break.</source>
        <translation>Pausaro erinnert Sie: Es erscheint in regelmäßigen Abständen und fordert Sie zu einer Pause auf.</translation>
    </message>
    <message>
        <source>It can also show you stretching exercises to do during the break.</source>
        <translation>Es kann Ihnen auch Dehnübungen für die Pause zeigen.</translation>
    </message>
    <message>
        <source>What is Pausaro?</source>
        <translation>Was ist Pausaro?</translation>
    </message>
    <message>
        <source>The window shown is Pausaro&apos;s main window.</source>
        <translation>Das gezeigte Fenster ist das Hauptfenster von Pausaro.</translation>
    </message>
    <message>
        <source>It comes up by itself when a break is due and tells you how long the break is.</source>
        <translation>Es erscheint von selbst, wenn eine Pause fällig ist, und sagt Ihnen, wie lange die Pause dauert.</translation>
    </message>
    <message>
        <source>Using Pausaro</source>
        <translation>Pausaro verwenden</translation>
    </message>
    <message>
        <source>After your break press &apos;Restart Timer&apos;: the window hides until the next break.</source>
        <translation>Klicken Sie nach Ihrer Pause auf „Timer starten“: Das Fenster verschwindet bis zur nächsten Pause.</translation>
    </message>
    <message>
        <source>To bring it back at any time, double-click the Pausaro icon in the notification area.</source>
        <translation>Um es jederzeit zurückzuholen, doppelklicken Sie auf das Pausaro-Symbol im Infobereich.</translation>
    </message>
    <message>
        <source>The Pausaro options</source>
        <translation>Was Pausaro bietet</translation>
    </message>
    <message>
        <source>The menus of the main window:</source>
        <translation>Die Menüs des Hauptfensters:</translation>
    </message>
    <message>
        <source>  Settings, Change Settings: how often and how long the breaks are.</source>
        <translation>  Einstellungen, Einstellungen ändern: wie oft und wie lange Sie Pause machen.</translation>
    </message>
    <message>
        <source>  Settings, Break Statistics: how well you take your breaks.</source>
        <translation>  Einstellungen, Pausenstatistik: wie gut Sie Ihre Pausen einhalten.</translation>
    </message>
    <message>
        <source>  Stretch: the exercises, whenever you want them.</source>
        <translation>  Dehnen: die Übungen, wann immer Sie möchten.</translation>
    </message>
    <message>
        <source>Other options</source>
        <translation>Weitere Funktionen</translation>
    </message>
    <message>
        <source>  Suspend: switches the reminder off for a while.</source>
        <translation>  Aussetzen: schaltet die Erinnerung eine Weile ab.</translation>
    </message>
    <message>
        <source>  Align: docks the window as a strip at the side of the screen.</source>
        <translation>  Ausrichten: legt das Fenster als Streifen an den Bildschirmrand.</translation>
    </message>
    <message>
        <source>  Help: explains every part of Pausaro.</source>
        <translation>  Hilfe: erklärt alle Teile von Pausaro.</translation>
    </message>
    <message>
        <source>  Ergovana: the computer-safety training, when it is installed.</source>
        <translation>  Ergovana: die Schulung zur sicheren Bildschirmarbeit, wenn sie installiert ist.</translation>
    </message>
    <message>
        <source>Tour of Pausaro</source>
        <translation>Einführung in Pausaro</translation>
    </message>
    <message>
        <source>The tour now moves on to the settings, where you choose how Pausaro reminds you.</source>
        <translation>Die Einführung geht jetzt weiter zu den Einstellungen, in denen Sie festlegen, wie Pausaro Sie erinnert.</translation>
    </message>
    <message>
        <source>Settings Screen</source>
        <translation>Einstellungsfenster</translation>
    </message>
    <message>
        <source>Type the timings into the boxes: the minutes between breaks and how long each break lasts.</source>
        <translation>Tragen Sie die Zeiten in die Felder ein: die Minuten zwischen den Pausen und wie lange jede Pause dauert.</translation>
    </message>
    <message>
        <source>You can also choose breaks that grow longer through the day.</source>
        <translation>Sie können auch Pausen wählen, die im Lauf des Tages länger werden.</translation>
    </message>
    <message>
        <source>The options choose whether a break shows the exercise screen, fills the whole screen and plays a sound.</source>
        <translation>Mit den Optionen legen Sie fest, ob eine Pause die Übungen zeigt, den ganzen Bildschirm füllt und einen Warnton ausgibt.</translation>
    </message>
    <message>
        <source>Here you choose the colour of the Pausaro screens and for how many minutes &apos;Suspend&apos; switches the reminder off.</source>
        <translation>Hier wählen Sie die Farbe der Pausaro-Fenster und für wie viele Minuten „Aussetzen“ die Erinnerung abschaltet.</translation>
    </message>
    <message>
        <source>Show the exercise screen</source>
        <translation>Die Übungen anzeigen</translation>
    </message>
    <message>
        <source>The &apos;Stretch&apos; menu of the main window shows the exercise screen at any time, not only during a break.</source>
        <translation>Das Menü „Dehnen“ im Hauptfenster zeigt die Übungen jederzeit, nicht nur in einer Pause.</translation>
    </message>
    <message>
        <source>Exercise screen</source>
        <translation>Übungsfenster</translation>
    </message>
    <message>
        <source>Each picture is an exercise you can do at your desk.</source>
        <translation>Jedes Bild zeigt eine Übung, die Sie am Schreibtisch machen können.</translation>
    </message>
    <message>
        <source>Choose one and press &apos;More exercise details&apos; to see how it is done.</source>
        <translation>Wählen Sie eine aus und klicken Sie auf „Mehr zu den Übungen“, um zu sehen, wie sie geht.</translation>
    </message>
    <message>
        <source>Break Statistics</source>
        <translation>Pausenstatistik</translation>
    </message>
    <message>
        <source>The &apos;Settings, Break Statistics&apos; menu records when you use Pausaro and analyses the breaks you took and those you cancelled.</source>
        <translation>Das Menü „Einstellungen, Pausenstatistik“ zeichnet auf, wann Sie Pausaro verwenden, und wertet die genommenen und die abgebrochenen Pausen aus.</translation>
    </message>
    <message>
        <source>Log analysis screen</source>
        <translation>Protokollauswertung</translation>
    </message>
    <message>
        <source>First switch monitoring on, so that Pausaro records your breaks.</source>
        <translation>Schalten Sie zuerst die Protokollierung ein, damit Pausaro Ihre Pausen aufzeichnet.</translation>
    </message>
    <message>
        <source>Then choose a period to see how your breaks went.</source>
        <translation>Wählen Sie dann einen Zeitraum, um zu sehen, wie Ihre Pausen verliefen.</translation>
    </message>
    <message>
        <source>Summary of Pausaro</source>
        <translation>Pausaro im Überblick</translation>
    </message>
    <message>
        <source>Pausaro helps you to stay healthy by reminding you to rest.</source>
        <translation>Pausaro hilft Ihnen, gesund zu bleiben, indem es Sie an Ihre Pausen erinnert.</translation>
    </message>
    <message>
        <source>Set it up the way you work: the breaks help most when they suit you.</source>
        <translation>Richten Sie es so ein, wie Sie arbeiten: Die Pausen helfen am meisten, wenn sie zu Ihnen passen.</translation>
    </message>
    <message>
        <source>Pausaro screen saver</source>
        <translation>Pausaro-Bildschirmschoner</translation>
    </message>
    <message>
        <source>We recommend the Pausaro screen saver as well: it shows the exercises and short messages while you are away.</source>
        <translation>Wir empfehlen auch den Pausaro-Bildschirmschoner: Er zeigt die Übungen und kurze Hinweise, während Sie nicht am Platz sind.</translation>
    </message>
    <message>
        <source>End of tour</source>
        <translation>Ende der Einführung</translation>
    </message>
    <message>
        <source>Pausaro is free software: you may share and change it under the GNU General Public Licence, version 3 or later.</source>
        <translation>Pausaro ist freie Software: Sie dürfen es unter der GNU General Public License, Version 3 oder neuer, weitergeben und verändern.</translation>
    </message>
    <message>
        <source>Look after yourself!</source>
        <translation>Passen Sie auf sich auf!</translation>
    </message>
    <message>
        <source>Thank you for taking the tour.</source>
        <translation>Vielen Dank, dass Sie sich die Einführung angesehen haben.</translation>
    </message>
    <message>
        <source>You can see it again at any time with &apos;Help, Quick Tour&apos;.</source>
        <translation>Sie können sie jederzeit über „Hilfe, Kurzeinführung“ wieder aufrufen.</translation>
    </message>
    <message>
        <source>Now check the settings and change them to suit you.</source>
        <translation>Prüfen Sie jetzt die Einstellungen und passen Sie sie an Ihre Bedürfnisse an.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>pausaro::tour::frmAbout</name>
    <message>
        <source>About Pausaro</source>
        <translation>Über Pausaro</translation>
    </message>
    <message>
        <source>Pausaro</source>
        <translation>Pausaro</translation>
    </message>
    <message>
        <source>Guarding your health at work</source>
        <translation>Für Ihre Gesundheit im Büro</translation>
    </message>
    <message>
        <source>Pausaro logo</source>
        <translation>Pausaro-Logo</translation>
    </message>
    <message>
        <source>The Pausaro developers</source>
        <translation>Die Pausaro-Entwickler</translation>
    </message>
    <message>
        <source>Trademark</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Licence: GNU GPL, version 3 or later</source>
        <translation>Lizenz: GNU GPL, ab Version 3</translation>
    </message>
</context>
<context>
    <name>pausaro::tour::frmTour</name>
    <message>
        <source>Quick Tour of Pausaro</source>
        <translation>Kurzeinführung in Pausaro</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Continue &gt;&gt;</source>
        <translation>&amp;Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
</context>
<context>
    <name>pausaro::training::report</name>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>größer als %1 Byte</translation>
    </message>
    <message>
        <source>--expected needs a file</source>
        <translation>--expected braucht eine Datei</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>one completion file at most</source>
        <translation>höchstens eine Abschlussdatei</translation>
    </message>
    <message>
        <source>--report takes no other mode (%1)</source>
        <translation>--report lässt keinen anderen Modus zu (%1)</translation>
    </message>
    <message>
        <source>the system has no group &quot;%1&quot;</source>
        <translation>das System kennt keine Gruppe „%1“</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Benutzerkennung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Completion file: %1

</source>
        <translation>Abschlussdatei: %1

</translation>
    </message>
    <message>
        <source>1 completion.
</source>
        <translation>1 Abschluss.
</translation>
    </message>
    <message>
        <source>%1 completions.
</source>
        <translation>%1 Abschlüsse.
</translation>
    </message>
    <message>
        <source>Everyone expected has completed the training.
</source>
        <translation>Alle erwarteten Benutzer haben die Schulung abgeschlossen.
</translation>
    </message>
    <message>
        <source>Not completed (%1):
</source>
        <translation>Nicht abgeschlossen (%1):
</translation>
    </message>
    <message>
        <source>ergovana: cannot read the completion file %1: %2
</source>
        <translation>ergovana: Die Abschlussdatei %1 lässt sich nicht lesen: %2
</translation>
    </message>
    <message>
        <source>ergovana: a writer held the completion file&apos;s lock for %1 s; read without it
</source>
        <translation>ergovana: Ein schreibendes Programm hielt die Sperre der Abschlussdatei %1 s lang; ohne Sperre gelesen
</translation>
    </message>
    <message>
        <source>ergovana: a write to the completion file was cut short; the next registration puts it back
</source>
        <translation>ergovana: Ein Schreibvorgang in die Abschlussdatei wurde abgebrochen; die nächste Registrierung stellt sie wieder her
</translation>
    </message>
    <message>
        <source>ergovana: cannot read the list of users %1: %2
</source>
        <translation>ergovana: Die Benutzerliste %1 lässt sich nicht lesen: %2
</translation>
    </message>
</context>
<context>
    <name>pausaro::viewer::frmTraining</name>
    <message>
        <source>You are 0% through this training program</source>
        <translation>Sie haben 0 % dieser Schulung durchlaufen</translation>
    </message>
    <message>
        <source>Go back to the &amp;Previous screen</source>
        <translation>Zurück zur &amp;vorherigen Seite</translation>
    </message>
    <message>
        <source>Move to the &amp;Next screen</source>
        <translation>Weiter zur &amp;nächsten Seite</translation>
    </message>
    <message>
        <source>&amp;Jump to a specific page &gt;&gt;</source>
        <translation>Zu einer &amp;bestimmten Seite &gt;&gt;</translation>
    </message>
    <message>
        <source>Jump to a specific page</source>
        <translation>Zu einer bestimmten Seite</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Page text</source>
        <translation>Seitentext</translation>
    </message>
    <message>
        <source>Illustration</source>
        <translation>Abbildung</translation>
    </message>
    <message>
        <source>Please work through this short training package on computer safety. This training will tell you how you can protect yourself from computer related injuries and discomforts. You will learn how to use computer in a safe way so that you feel and work better.</source>
        <translation>Bitte arbeiten Sie diese kurze Schulung zur sicheren Bildschirmarbeit durch. Sie erfahren darin, wie Sie sich vor Verletzungen und Beschwerden durch die Bildschirmarbeit schützen können, und lernen, den Computer so zu benutzen, dass Sie sich wohler fühlen und besser arbeiten.</translation>
    </message>
    <message>
        <source>Press here to &amp;start the training</source>
        <translation>Hier klicken, um die &amp;Schulung zu beginnen</translation>
    </message>
    <message>
        <source>Press here to do the training &amp;later</source>
        <translation>Hier klicken, um die Schulung spä&amp;ter zu machen</translation>
    </message>
    <message>
        <source>Training complete, thank you.</source>
        <translation>Schulung abgeschlossen, vielen Dank.</translation>
    </message>
    <message>
        <source>Thank you for completing this training</source>
        <translation>Vielen Dank für Ihre Teilnahme</translation>
    </message>
    <message>
        <source>Please press the &apos;Exit&apos; button to return to your work.</source>
        <translation>Bitte klicken Sie auf „Beenden“, um zu Ihrer Arbeit zurückzukehren.</translation>
    </message>
    <message>
        <source>Pausaro - active protection from computer injuries</source>
        <translation>Pausaro – aktiver Schutz bei der Bildschirmarbeit</translation>
    </message>
    <message>
        <source>Registering your completion of this training</source>
        <translation>Abschluss dieser Schulung registrieren</translation>
    </message>
    <message>
        <source>You should now register that you have completed and understood this training, please enter your name in the box below. It is important that you register or you may be asked to repeat the training.</source>
        <translation>Bitte registrieren Sie jetzt, dass Sie diese Schulung abgeschlossen und verstanden haben, und geben Sie dazu unten Ihren Namen ein. Die Registrierung ist wichtig, sonst werden Sie womöglich gebeten, die Schulung zu wiederholen.</translation>
    </message>
    <message>
        <source>I have completed and understood this computer training.</source>
        <translation>Ich habe diese Schulung zur Bildschirmarbeit abgeschlossen und verstanden.</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Ihr Na&amp;me:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Your &amp;user ID (log on name):</source>
        <translation>Benutzer&amp;kennung (Login):</translation>
    </message>
    <message>
        <source>Your user ID (log on name)</source>
        <translation>Ihre Benutzerkennung (Anmeldename)</translation>
    </message>
    <message>
        <source>&amp;Your group/department:</source>
        <translation>Ihre &amp;Gruppe/Abteilung:</translation>
    </message>
    <message>
        <source>Your group/department</source>
        <translation>Ihre Gruppe/Abteilung</translation>
    </message>
    <message>
        <source>Register and exit</source>
        <translation>Registrieren und beenden</translation>
    </message>
    <message>
        <source>Filled in with your log-on name</source>
        <translation>Mit Ihrem Anmeldenamen ausgefüllt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
</context>
<context>
    <name>pausaro::widgets::HelpViewer</name>
    <message>
        <source>Pausaro Help</source>
        <translation>Pausaro-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
</context>
</TS>
