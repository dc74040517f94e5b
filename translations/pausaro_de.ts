<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Saver</name>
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
        <translation>Dieses Programm erscheint so lange, bis Sie diese Schulung abgeschlossen haben. Haben Sie sie nach 5 Tagen noch nicht abgeschlossen, bleibt dieses Fenster auf Ihrem Bildschirm, bis Sie es getan haben. Bitte machen Sie sie jetzt, es dauert nicht lange.</translation>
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

Der Abschnitt &quot;Training&quot; der PSARO.INI neben dem Programm legt fest, wie oft die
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
        <translation>Beschwerden bei der Computerarbeit und wie Sie sie vermeiden</translation>
    </message>
    <message>
        <source>Pausaro helps you avoid computer related injuries</source>
        <translation>Pausaro hilft Ihnen, Beschwerden durch Computerarbeit zu vermeiden</translation>
    </message>
    <message>
        <source>Avoiding &apos;RSI&apos; and &apos;WRULDs&apos;</source>
        <translation>&apos;RSI&apos; und &apos;WRULDs&apos; vermeiden</translation>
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
    <name>pausaro::saver::BlankScreen</name>
    <message>
        <source>Pausaro screen saver</source>
        <translation>Pausaro-Bildschirmschoner</translation>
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
        <translation>Bitte arbeiten Sie diese kurze Schulung zur sicheren Bildschirmarbeit durch. Sie erfahren darin, wie Sie sich vor Verletzungen und Beschwerden durch die Computerarbeit schützen können, und lernen, den Computer so zu benutzen, dass Sie sich wohler fühlen und besser arbeiten.</translation>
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
        <translation>Vielen Dank, dass Sie diese Schulung abgeschlossen haben</translation>
    </message>
    <message>
        <source>Please press the &apos;Exit&apos; button to return to your work.</source>
        <translation>Bitte klicken Sie auf „Beenden“, um zu Ihrer Arbeit zurückzukehren.</translation>
    </message>
    <message>
        <source>Pausaro - active protection from computer injuries</source>
        <translation>Pausaro - aktiver Schutz bei der Computerarbeit</translation>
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
        <translation>Ihre Benutzer&amp;kennung (Anmeldename):</translation>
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
