<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Saver</name>
    <message>
        <source>-root draws only into the window XScreenSaver names in $XSCREENSAVER_WINDOW, and none is named; use /s to run the saver</source>
        <translation>-root ne dessine que dans la fenêtre que XScreenSaver indique dans $XSCREENSAVER_WINDOW, et aucune n&apos;est indiquée&#xa0;; lancez l&apos;économiseur d&apos;écran avec /s</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>The Pausaro screen saver is showing</source>
        <translation>L&apos;économiseur d&apos;écran Pausaro est affiché</translation>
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
        <translation>Usage&#xa0;: psaroscr /s | /c | -root [-window-id ID]
L&apos;économiseur d&apos;écran de Pausaro, aux illustrations d&apos;exercices en mouvement.

  /s             lance l&apos;économiseur sur tous les écrans, les illustrations sur
                 l&apos;écran du pointeur
  /c             les paramètres de l&apos;économiseur (son mot de passe)
  -root          dessine dans la fenêtre fournie par XScreenSaver
                 ($XSCREENSAVER_WINDOW, ou -window-id ID)&#xa0;; sans elle, refuse
  -h, --help     affiche cette aide
  -v, --version  affiche la version

Toute autre option termine aussitôt le programme.
</translation>
    </message>
    <message>
        <source>Old password incorrect</source>
        <translation>Ancien mot de passe incorrect</translation>
    </message>
    <message>
        <source>New password failed retype verify</source>
        <translation>Les deux saisies du nouveau mot de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>New password too long
Maximum length  %1 chars</source>
        <translation>Nouveau mot de passe trop long
Longueur maximale&#xa0;: %1 caractères</translation>
    </message>
    <message>
        <source>Need Password</source>
        <translation>Mot de passe requis</translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Mot de passe&#xa0;: </translation>
    </message>
    <message>
        <source>Password Invalid  </source>
        <translation>Mot de passe incorrect  </translation>
    </message>
</context>
<context>
    <name>Training</name>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>You are %1% through this training program.</source>
        <translation>Vous avez parcouru %1&#xa0;% de cette formation.</translation>
    </message>
    <message>
        <source>You were not able to write to the file which records that you have done the training (%1) and will need to go through it again. Please inform your computer department of this problem.</source>
        <translation>Le fichier qui enregistre que vous avez suivi la formation (%1) n&apos;a pas pu être écrit&#xa0;: vous devrez la suivre de nouveau. Veuillez signaler ce problème à votre service informatique.</translation>
    </message>
    <message>
        <source>Thank you for doing this training, %1.</source>
        <translation>Merci d&apos;avoir suivi cette formation, %1.</translation>
    </message>
    <message>
        <source>Please contact %1 if you have any safety related questions.</source>
        <translation>Pour toute question sur la sécurité, veuillez contacter %1.</translation>
    </message>
    <message>
        <source>Please contact %1 on %2 if you have any safety related questions.</source>
        <translation>Pour toute question sur la sécurité, veuillez contacter %1 au %2.</translation>
    </message>
    <message>
        <source>Version: %1.%2</source>
        <translation>Version&#xa0;: %1.%2</translation>
    </message>
    <message>
        <source>This is the fifth day you have been prompted to do this training. This program will remain on your screen until you register that you have done the training. Please do it now, it will not take long.</source>
        <translation>C&apos;est le cinquième jour que cette formation vous est proposée. Ce programme restera affiché jusqu&apos;à ce que vous enregistriez que vous l&apos;avez suivie. Veuillez la suivre maintenant, cela ne prendra pas longtemps.</translation>
    </message>
    <message>
        <source>This program will keep appearing until you complete this training. If after 5 days you have not completed it, this screen will remain on your screen until you have done it. Please do it now, it will not take long.</source>
        <translation>Ce programme s&apos;affichera tant que vous n&apos;aurez pas suivi cette formation. Si vous ne l&apos;avez pas suivie au bout de 5 jours, cet écran restera affiché jusqu&apos;à ce que vous l&apos;ayez fait. Veuillez la suivre maintenant, cela ne prendra pas longtemps.</translation>
    </message>
    <message>
        <source>It is important that you complete this training. It will not take long.</source>
        <translation>Il est important que vous suiviez cette formation. Cela ne prendra pas longtemps.</translation>
    </message>
    <message>
        <source>No training files are available, please contact your network administrator or Corvale Ltd</source>
        <translation>Aucun fichier de formation n&apos;est disponible. Veuillez contacter votre administrateur réseau ou Corvale Ltd</translation>
    </message>
    <message>
        <source>You have not yet completed this training package. Do you want to exit anyway?</source>
        <translation>Vous n&apos;avez pas encore terminé cette formation. Voulez-vous quand même quitter&#xa0;?</translation>
    </message>
    <message>
        <source>You have completed this training package but have not registered it. Do you want to exit without registering?</source>
        <translation>Vous avez terminé cette formation, mais vous ne l&apos;avez pas enregistrée. Voulez-vous quitter sans l&apos;enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>You have not completed all of this training. Do you want to register anyway?</source>
        <translation>Vous n&apos;avez pas suivi toute la formation. Voulez-vous quand même l&apos;enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>File successfully saved. This program will now be closed down.  Thank you for completing this training.</source>
        <translation>Le fichier a bien été enregistré. Ce programme va maintenant se fermer. Merci d&apos;avoir suivi cette formation.</translation>
    </message>
    <message>
        <source>Please contact Corvale Ltd if you have any safety related questions.</source>
        <translation>Pour toute question sur la sécurité, veuillez contacter Corvale Ltd.</translation>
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
        <translation>Usage&#xa0;: ergovana [/register]
        ergovana --report [FICHIER] [--csv] [--expected LISTE]
La formation de Pausaro à la sécurité sur écran.

Sans argument, la formation s&apos;affiche pour être parcourue&#xa0;; rien n&apos;est enregistré.
  /register           la formation obligatoire lancée à l&apos;ouverture de session&#xa0;:
                      affichée seulement quand elle est due, reportable quatre jours
                      au plus, et enregistrée dans le fichier des participations
  --report [FICHIER]  affiche qui a suivi la formation, par groupe, d&apos;après FICHIER
                      ou le fichier des participations que désigne PSARO.INI&#xa0;; le
                      fichier est seulement lu
  --csv               le rapport au format CSV (status,group,name,user_id,date)
  --expected LISTE    indique aussi qui ne l&apos;a pas suivie&#xa0;: LISTE est un fichier
                      d&apos;identifiants, un par ligne, ou group:NOM pour les membres
                      d&apos;un groupe Unix
  -h, --help          affiche cette aide
  -v, --version       affiche la version

La section «&#xa0;Training&#xa0;» de PSARO.INI, à côté du programme, fixe sa fréquence.
</translation>
    </message>
</context>
<context>
    <name>TrainingPages</name>
    <message>
        <source>Why is computer safety important to you?</source>
        <translation>En quoi la sécurité sur écran vous concerne-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>Pausaro provides instant access to safety information</source>
        <translation>Pausaro vous donne un accès immédiat aux informations de sécurité</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Pausaro guides you through this easy to use training</source>
        <translation>Pausaro vous guide tout au long de cette formation simple</translation>
    </message>
    <message>
        <source>Contents of this training program</source>
        <translation>Contenu de cette formation</translation>
    </message>
    <message>
        <source>Information gives you the power to change the way you work</source>
        <translation>L&apos;information vous donne les moyens de changer votre façon de travailler</translation>
    </message>
    <message>
        <source>What is good posture?</source>
        <translation>Qu&apos;est-ce qu&apos;une bonne posture&#xa0;?</translation>
    </message>
    <message>
        <source>Use Pausaro to stop the slide into bad posture</source>
        <translation>Avec Pausaro, ne glissez plus vers une mauvaise posture</translation>
    </message>
    <message>
        <source>How can you obtain a good posture?</source>
        <translation>Comment adopter une bonne posture&#xa0;?</translation>
    </message>
    <message>
        <source>Pausaro helps you obtain a good posture</source>
        <translation>Pausaro vous aide à adopter une bonne posture</translation>
    </message>
    <message>
        <source>Changing the way you work improves your health</source>
        <translation>Changer votre façon de travailler améliore votre santé</translation>
    </message>
    <message>
        <source>Pausaro helps you learn a new way of working</source>
        <translation>Pausaro vous aide à apprendre une nouvelle façon de travailler</translation>
    </message>
    <message>
        <source>Changing your work routine for better health</source>
        <translation>Changer vos habitudes de travail pour votre santé</translation>
    </message>
    <message>
        <source>Pausaro reminds you to take regular breaks</source>
        <translation>Pausaro vous rappelle de faire des pauses régulières</translation>
    </message>
    <message>
        <source>Make your computer screen more ergonomic</source>
        <translation>Rendre votre écran plus ergonomique</translation>
    </message>
    <message>
        <source>Make your keyboard more ergonomic</source>
        <translation>Rendre votre clavier plus ergonomique</translation>
    </message>
    <message>
        <source>Pausaro protects you from keyboard injuries</source>
        <translation>Pausaro vous protège des troubles liés au clavier</translation>
    </message>
    <message>
        <source>Make your chair more ergonomic</source>
        <translation>Rendre votre siège plus ergonomique</translation>
    </message>
    <message>
        <source>Pausaro protects you from postural pains</source>
        <translation>Pausaro vous protège des douleurs posturales</translation>
    </message>
    <message>
        <source>Make your work space more ergonomic</source>
        <translation>Rendre votre poste de travail plus ergonomique</translation>
    </message>
    <message>
        <source>Pausaro helps you help yourself</source>
        <translation>Pausaro vous aide à vous aider vous-même</translation>
    </message>
    <message>
        <source>Avoiding glare and reflections</source>
        <translation>Éviter l&apos;éblouissement et les reflets</translation>
    </message>
    <message>
        <source>Pausaro provides health and safety information to your screen</source>
        <translation>Pausaro affiche à l&apos;écran des informations de santé et de sécurité</translation>
    </message>
    <message>
        <source>Make your mouse more ergonomic</source>
        <translation>Rendre votre souris plus ergonomique</translation>
    </message>
    <message>
        <source>You can make Pausaro hide using your mouse or keyboard</source>
        <translation>Vous pouvez masquer Pausaro avec la souris ou le clavier</translation>
    </message>
    <message>
        <source>Computer injuries and how to avoid them</source>
        <translation>Les troubles liés au travail sur écran et comment les éviter</translation>
    </message>
    <message>
        <source>Pausaro helps you avoid computer related injuries</source>
        <translation>Pausaro vous aide à éviter les troubles liés au travail sur écran</translation>
    </message>
    <message>
        <source>Avoiding &apos;RSI&apos; and &apos;WRULDs&apos;</source>
        <translation>Éviter les TMS («&#xa0;RSI&#xa0;» et «&#xa0;WRULD&#xa0;»)</translation>
    </message>
    <message>
        <source>Pausaro protects you from RSI and WRULDs</source>
        <translation>Pausaro vous protège des TMS</translation>
    </message>
    <message>
        <source>Avoiding back and neck pain</source>
        <translation>Éviter le mal de dos et de nuque</translation>
    </message>
    <message>
        <source>Pausaro protects you from back and neck pain</source>
        <translation>Pausaro vous protège du mal de dos et de nuque</translation>
    </message>
    <message>
        <source>Avoiding eye-strain, stress and headaches</source>
        <translation>Éviter la fatigue visuelle, le stress et les maux de tête</translation>
    </message>
    <message>
        <source>Pausaro protects you from eye strain and stress</source>
        <translation>Pausaro vous protège de la fatigue visuelle et du stress</translation>
    </message>
    <message>
        <source>Eye tests</source>
        <translation>Examens de la vue</translation>
    </message>
    <message>
        <source>Pausaro protects you from eye-strain</source>
        <translation>Pausaro vous protège de la fatigue visuelle</translation>
    </message>
    <message>
        <source>How does Pausaro help you stay healthy?</source>
        <translation>Comment Pausaro vous aide-t-il à rester en bonne santé&#xa0;?</translation>
    </message>
    <message>
        <source>Pausaro changes the way you work and keeps you healthy</source>
        <translation>Pausaro change votre façon de travailler et préserve votre santé</translation>
    </message>
    <message>
        <source>A brief guide to the UK regulations</source>
        <translation>Guide succinct de la réglementation britannique</translation>
    </message>
    <message>
        <source>This program gives access to relevant health &amp;&amp; safety information</source>
        <translation>Ce programme donne accès aux informations utiles de santé et de sécurité</translation>
    </message>
    <message>
        <source>Do you have any further questions or problems?</source>
        <translation>Vous avez d&apos;autres questions ou des problèmes&#xa0;?</translation>
    </message>
    <message>
        <source>Pausaro reduces the risk of injuries into the future</source>
        <translation>Pausaro réduit les risques de troubles pour l&apos;avenir</translation>
    </message>
</context>
<context>
    <name>pausaro</name>
    <message>
        <source>Pausaro is already running</source>
        <translation>Pausaro est déjà lancé</translation>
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
        <translation>Pausaro n&apos;est pas lancé (lancez-le avec «&#xa0;psaro&#xa0;»).</translation>
    </message>
    <message>
        <source>Usage: psaro [options] [MINUTES]</source>
        <translation>Usage&#xa0;: psaro [options] [MINUTES]</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>Print the minutes to the next break, whether a break is on and whether the reminder is suspended.</source>
        <translation>Affiche les minutes jusqu&apos;à la prochaine pause, si une pause est en cours et si le rappel est suspendu.</translation>
    </message>
    <message>
        <source>With --status: print it as JSON.</source>
        <translation>Avec --status&#xa0;: l&apos;affiche en JSON.</translation>
    </message>
    <message>
        <source>Restart the timer, as &quot;Restart Timer&quot; does.</source>
        <translation>Relance le minuteur, comme «&#xa0;Relancer&#xa0;».</translation>
    </message>
    <message>
        <source>Suspend the reminder for MINUTES (the settings&apos; suspend minutes when none are given), as &quot;Suspend&quot; does.</source>
        <translation>Suspend le rappel pendant MINUTES (la durée de suspension des paramètres si aucune n&apos;est indiquée), comme «&#xa0;Suspendre&#xa0;».</translation>
    </message>
    <message>
        <source>Bring the reminder&apos;s window to the front.</source>
        <translation>Fait passer la fenêtre du rappel au premier plan.</translation>
    </message>
    <message>
        <source>Print, for each break log in FOLDER (one per user), the breaks taken and cancelled, the per cent cancelled and the days used per month. Needs no running copy.</source>
        <translation>Affiche, pour chaque journal des pauses de FOLDER (un par utilisateur), les pauses prises et annulées, le pourcentage d&apos;annulations et les jours d&apos;utilisation par mois. Pausaro n&apos;a pas besoin d&apos;être déjà lancé.</translation>
    </message>
    <message>
        <source>With --report: print it as CSV.</source>
        <translation>Avec --report&#xa0;: l&apos;affiche en CSV.</translation>
    </message>
    <message>
        <source>Pausaro break reminder. Without options it starts the reminder; the options below
control a copy that is already running for this user, and --report reads a
folder of break logs.
Exit status: 0 done, 1 Pausaro is not running, 2 wrong usage or a folder that cannot
be read, 3 refused or busy, 4 no display.</source>
        <translation>Pausaro, le rappel de pauses. Sans option, il lance le rappel&#xa0;; les options
ci-dessous commandent l&apos;instance déjà lancée pour cet utilisateur, et --report
lit un dossier de journaux des pauses.
Code de sortie&#xa0;: 0 fait, 1 Pausaro n&apos;est pas lancé, 2 usage incorrect ou dossier
illisible, 3 refusé ou occupé, 4 pas d&apos;affichage.</translation>
    </message>
    <message>
        <source>With --suspend: the minutes.</source>
        <translation>Avec --suspend&#xa0;: les minutes.</translation>
    </message>
    <message>
        <source>give --report FOLDER, with --csv at most.</source>
        <translation>indiquez --report FOLDER, avec --csv au plus.</translation>
    </message>
    <message>
        <source>--report needs a folder.</source>
        <translation>--report demande un dossier.</translation>
    </message>
    <message>
        <source>MINUTES must be a whole number from 1 to %1.</source>
        <translation>MINUTES doit être un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <source>give one of --status, --restart-timer, --suspend [MINUTES] or --show.</source>
        <translation>indiquez une seule option parmi --status, --restart-timer, --suspend [MINUTES] et --show.</translation>
    </message>
    <message>
        <source>
Try &quot;psaro --help&quot;.
</source>
        <translation>
Essayez «&#xa0;psaro --help&#xa0;».
</translation>
    </message>
    <message>
        <source>psaro: Pausaro is busy; try again in a moment.
</source>
        <translation>psaro&#xa0;: Pausaro est occupé&#xa0;; réessayez dans un instant.
</translation>
    </message>
    <message>
        <source>psaro: the running copy gave no status.
</source>
        <translation>psaro&#xa0;: l&apos;instance lancée n&apos;a renvoyé aucun état.
</translation>
    </message>
    <message>
        <source>psaro: &quot;Restart Timer&quot; is not available at the moment (a break is just starting); try again in a few seconds.
</source>
        <translation>psaro&#xa0;: «&#xa0;Relancer&#xa0;» n&apos;est pas disponible pour le moment (une pause commence)&#xa0;; réessayez dans quelques secondes.
</translation>
    </message>
    <message>
        <source>psaro: Pausaro is already suspended.
</source>
        <translation>psaro&#xa0;: Pausaro est déjà suspendu.
</translation>
    </message>
    <message>
        <source>psaro: the administrator has fixed the suspend time at %1 minutes; run &quot;psaro --suspend&quot; without minutes.
</source>
        <translation>psaro&#xa0;: l&apos;administrateur a fixé la durée de suspension à %1 minutes&#xa0;; lancez «&#xa0;psaro --suspend&#xa0;» sans minutes.
</translation>
    </message>
    <message>
        <source>psaro: the suspend time is 0 minutes, so there is nothing to suspend.
</source>
        <translation>psaro&#xa0;: la durée de suspension est de 0 minute, il n&apos;y a donc rien à suspendre.
</translation>
    </message>
    <message>
        <source>next break in 1 minute</source>
        <translation>prochaine pause dans 1 minute</translation>
    </message>
    <message>
        <source>next break in %1 minutes</source>
        <translation>prochaine pause dans %1 minutes</translation>
    </message>
    <message>
        <source> of counting</source>
        <translation> de décompte</translation>
    </message>
    <message>
        <source>, a break is on</source>
        <translation>, pause en cours</translation>
    </message>
    <message>
        <source>, no break on</source>
        <translation>, pas de pause en cours</translation>
    </message>
    <message>
        <source>, not suspended</source>
        <translation>, non suspendu</translation>
    </message>
    <message>
        <source>, suspended for 1 more minute</source>
        <translation>, suspendu encore 1 minute</translation>
    </message>
    <message>
        <source>, suspended for %1 more minutes</source>
        <translation>, suspendu encore %1 minutes</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>dossier introuvable</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Prises</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulées</translation>
    </message>
    <message>
        <source>% cancelled</source>
        <translation>% annulées</translation>
    </message>
    <message>
        <source>Days used</source>
        <translation>Jours utilisés</translation>
    </message>
    <message>
        <source>(no breaks or use recorded)</source>
        <translation>(aucune pause ni utilisation enregistrée)</translation>
    </message>
    <message>
        <source>Break logs in %1

</source>
        <translation>Journaux des pauses dans %1

</translation>
    </message>
    <message>
        <source>No logs.
</source>
        <translation>Aucun journal.
</translation>
    </message>
    <message>
        <source>psaro: cannot read the folder of logs %1: %2
</source>
        <translation>psaro&#xa0;: impossible de lire le dossier des journaux %1&#xa0;: %2
</translation>
    </message>
    <message>
        <source>psaro: cannot read the log %1; left out
</source>
        <translation>psaro&#xa0;: impossible de lire le journal %1&#xa0;; ignoré
</translation>
    </message>
</context>
<context>
    <name>pausaro::core</name>
    <message>
        <source>Align on left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align on right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Normal shape</source>
        <translation>Forme normale</translation>
    </message>
    <message>
        <source>These timings have been set across the network:</source>
        <translation>Ces durées ont été fixées pour tout le réseau&#xa0;:</translation>
    </message>
    <message>
        <source>Timing and duration of prompts</source>
        <translation>Fréquence et durée des pauses</translation>
    </message>
</context>
<context>
    <name>pausaro::core::BreakCycle</name>
    <message>
        <source>A break in one minute</source>
        <translation>Une pause dans une minute</translation>
    </message>
    <message>
        <source>Time for a break</source>
        <translation>C&apos;est l&apos;heure de la pause</translation>
    </message>
    <message numerus="yes">
        <source>A %n minute break in one minute</source>
        <translation>
            <numerusform>Une pause de %n minute dans une minute</numerusform>
            <numerusform>Une pause de %n minutes dans une minute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>%n minute restante</numerusform>
            <numerusform>%n minutes restantes</numerusform>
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
        <translation>Pausaro, pour votre santé au travail</translation>
    </message>
    <message>
        <source>&amp;Link to Safety document</source>
        <translation>&amp;Lien vers le document de sécurité</translation>
    </message>
    <message>
        <source>Timer set to 600 minutes.</source>
        <translation>Minuteur&#xa0;: 600 minutes.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Taking breaks protects from injury</source>
        <translation>Les pauses protègent des blessures</translation>
    </message>
</context>
<context>
    <name>pausaro::core::Reminder</name>
    <message>
        <source>Beware of over-use injuries</source>
        <translation>Attention aux gestes répétitifs</translation>
    </message>
    <message>
        <source>Look away and rest your eyes</source>
        <translation>Regardez au loin, reposez vos yeux</translation>
    </message>
    <message>
        <source>Stretching is good for you</source>
        <translation>Les étirements vous font du bien</translation>
    </message>
    <message>
        <source>Sitting still for too long can hurt</source>
        <translation>Rester immobile longtemps fait mal</translation>
    </message>
    <message>
        <source>Taking breaks protects from injury</source>
        <translation>Les pauses protègent des blessures</translation>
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
        <translation>Pausaro est suspendu</translation>
    </message>
    <message>
        <source>Your break is now over</source>
        <translation>Votre pause est terminée</translation>
    </message>
    <message>
        <source>S&amp;uspend</source>
        <translation>S&amp;uspendre</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>Take a %1 minute break</source>
        <translation>Prenez %1 min de pause</translation>
    </message>
    <message>
        <source>Timer set to 1 minute</source>
        <translation>Minuteur&#xa0;: 1 minute</translation>
    </message>
    <message>
        <source>Timer set to %1 minutes</source>
        <translation>Minuteur&#xa0;: %1 minutes</translation>
    </message>
    <message>
        <source>Timer set to %1 mins</source>
        <translation>Minuteur&#xa0;: %1 min</translation>
    </message>
</context>
<context>
    <name>pausaro::desktop::DisplayProbe</name>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set, so there is no X server to show the windows on</source>
        <translation>pas d&apos;affichage&#xa0;: ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini, il n&apos;y a donc aucun serveur X pour afficher les fenêtres</translation>
    </message>
    <message>
        <source>no X display: DISPLAY is not set, so the Wayland desktop runs no XWayland to show the windows on</source>
        <translation>pas d&apos;affichage X&#xa0;: DISPLAY n&apos;est pas défini, le bureau Wayland ne lance donc pas XWayland pour afficher les fenêtres</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>impossible d&apos;ouvrir l&apos;affichage X «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>pausaro::exercises</name>
    <message>
        <source>Good posture</source>
        <translation>Bonne posture</translation>
    </message>
    <message>
        <source>Finger stretches</source>
        <translation>Les doigts</translation>
    </message>
    <message>
        <source>Wrist stretches</source>
        <translation>Les poignets</translation>
    </message>
    <message>
        <source>Eye relaxation</source>
        <translation>Repos des yeux</translation>
    </message>
    <message>
        <source>Back exercises</source>
        <translation>Le dos</translation>
    </message>
    <message>
        <source>Neck stretches</source>
        <translation>La nuque</translation>
    </message>
    <message>
        <source>Shoulder rolls</source>
        <translation>Les épaules</translation>
    </message>
    <message>
        <source>Short walk</source>
        <translation>Petite marche</translation>
    </message>
</context>
<context>
    <name>pausaro::exercises::ExerciseCountdown</name>
    <message>
        <source> %1 minute(s) left </source>
        <translation> %1 minute(s) </translation>
    </message>
</context>
<context>
    <name>pausaro::exercises::frmStretchText</name>
    <message>
        <source>Do this short set of exercises to protect you from pain and injury:</source>
        <translation>Faites ces quelques exercices pour prévenir douleurs et blessures&#xa0;:</translation>
    </message>
    <message>
        <source>Stretch with Pausaro%1 (Please do not look at your screen while stretching)</source>
        <translation>Étirements avec Pausaro%1 (ne regardez pas votre écran pendant les étirements)</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>Border of %1</source>
        <translation>Cadre de %1</translation>
    </message>
    <message>
        <source>Border of the time remaining</source>
        <translation>Cadre du temps restant</translation>
    </message>
    <message>
        <source>Border of the details button</source>
        <translation>Cadre du bouton des détails</translation>
    </message>
    <message>
        <source>Double-click or press F1 for details</source>
        <translation>Double-cliquez ou appuyez sur F1 pour les détails</translation>
    </message>
    <message>
        <source>Press &apos;F1&apos;  or double-click on a picture for more information and details.</source>
        <translation>Appuyez sur F1 ou double-cliquez sur une image pour plus de détails.</translation>
    </message>
    <message>
        <source>Company picture</source>
        <translation>Image de l&apos;entreprise</translation>
    </message>
    <message>
        <source>Time remaining for exercises:</source>
        <translation>Temps d&apos;exercice restant&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;More exercise details</source>
        <translation>&amp;Détails des exercices</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sortir</translation>
    </message>
    <message>
        <source>Exercise time is over</source>
        <translation>Le temps d&apos;exercice est écoulé</translation>
    </message>
    <message>
        <source>Your exercise time is now over.  You may return to your work.  Would you like to stop exercising?</source>
        <translation>Votre temps d&apos;exercice est écoulé. Vous pouvez reprendre votre travail. Voulez-vous arrêter les exercices&#xa0;?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>pausaro::log::Statistics</name>
    <message>
        <source>Error, please delete log file</source>
        <translation>Erreur&#xa0;: veuillez supprimer le fichier journal</translation>
    </message>
    <message>
        <source>Statistical results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A day of the month and the name of its month: &quot;21 March&quot;.</extracomment>
        <translation>%1&#xa0;%2</translation>
    </message>
    <message>
        <source>1 break</source>
        <translation>1 pause</translation>
    </message>
    <message>
        <source>%1 breaks</source>
        <translation>%1 pauses</translation>
    </message>
    <message>
        <source>, %1 cancelled</source>
        <translation>, annulées&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 hours used in 1 run, </source>
        <translation>%1 heures d&apos;utilisation en 1 session, </translation>
    </message>
    <message>
        <source>%1 hours used in %2 runs, </source>
        <translation>%1 heures d&apos;utilisation en %2 sessions, </translation>
    </message>
    <message>
        <source>not used, </source>
        <translation>aucune utilisation, </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>1 day used</source>
        <translation>1 jour d&apos;utilisation</translation>
    </message>
    <message>
        <source>%1 days used</source>
        <translation>%1 jours d&apos;utilisation</translation>
    </message>
    <message>
        <source>, %1 hours a day</source>
        <translation>, %1 heures par jour</translation>
    </message>
    <message>
        <source>, most on %1 (%2 hours)</source>
        <translation>, maximum le %1 (%2 heures)</translation>
    </message>
    <message>
        <source>, most in %1 (%2 hours a day)</source>
        <translation>, maximum en %1 (%2 heures par jour)</translation>
    </message>
    <message>
        <source>, most cancelled on %1 (%2 %)</source>
        <translation>, plus d&apos;annulations le %1 (%2&#xa0;%)</translation>
    </message>
    <message>
        <source>, most cancelled in %1 (%2 %)</source>
        <translation>, plus d&apos;annulations en %1 (%2&#xa0;%)</translation>
    </message>
    <message>
        <source>No period chosen</source>
        <translation>Aucune période choisie</translation>
    </message>
</context>
<context>
    <name>pausaro::log::UsageChart</name>
    <message>
        <source>Cancelled</source>
        <comment>breaks of a month or a year, beside &quot;Breaks taken&quot;</comment>
        <translation>Annulées</translation>
    </message>
    <message>
        <source>Jan</source>
        <extracomment>The short name of a month under its bar.</extracomment>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>déc.</translation>
    </message>
    <message>
        <source>Usage chart</source>
        <translation>Graphique d&apos;utilisation</translation>
    </message>
    <message>
        <source>Hours used</source>
        <translation>Heures d&apos;utilisation</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulée</translation>
    </message>
    <message>
        <source>Hours a day used</source>
        <translation>Heures d&apos;utilisation par jour</translation>
    </message>
    <message>
        <source>Breaks taken</source>
        <translation>Pauses prises</translation>
    </message>
    <message>
        <source>No chart: choose a period with a month and a year</source>
        <translation>Pas de graphique&#xa0;: choisissez une période avec un mois et une année</translation>
    </message>
    <message>
        <source>24 h</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>No use recorded on this day</source>
        <translation>Aucune utilisation enregistrée ce jour-là</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>No use recorded in this month</source>
        <translation>Aucune utilisation enregistrée ce mois-ci</translation>
    </message>
    <message>
        <source>No use recorded in this year</source>
        <translation>Aucune utilisation enregistrée cette année</translation>
    </message>
    <message>
        <source>No use recorded in these years</source>
        <translation>Aucune utilisation enregistrée ces années-là</translation>
    </message>
</context>
<context>
    <name>pausaro::log::frmLog</name>
    <message>
        <source>This file is used to save your break statistics.  If you want to change this please enter a valid directory and a filename (based on your User ID or name) which must end in &apos;.LOG&apos;</source>
        <translation>Ce fichier enregistre les statistiques de vos pauses. Pour le changer, veuillez saisir un dossier valable et un nom de fichier (d&apos;après votre identifiant ou votre nom) qui doit se terminer par «&#xa0;.LOG&#xa0;»</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>A specific day:</source>
        <translation>Un jour précis&#xa0;:</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Le mois dernier</translation>
    </message>
    <message>
        <source>A specific month:</source>
        <translation>Un mois précis&#xa0;:</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>L&apos;année dernière</translation>
    </message>
    <message>
        <source>A specific year:</source>
        <translation>Une année précise&#xa0;:</translation>
    </message>
    <message>
        <source>Logging statistics for Pausaro</source>
        <translation>Statistiques d&apos;utilisation de Pausaro</translation>
    </message>
    <message>
        <source>Monitor use of Pausaro (uses a log file:)</source>
        <translation>Enregistrer l&apos;utilisation (fichier&#xa0;:)</translation>
    </message>
    <message>
        <source>Log file</source>
        <translation>Fichier journal</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Setting the Time Criteria</source>
        <translation>Choix de la période</translation>
    </message>
    <message>
        <source>Please select a length of time over which to analyse the log record:</source>
        <translation>Veuillez choisir la durée sur laquelle analyser le journal&#xa0;:</translation>
    </message>
    <message>
        <source>1 Day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>1 Month</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>Date criterion</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Please select the time period to look at:</source>
        <translation>Veuillez choisir la période à examiner&#xa0;:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Statistical Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Number of breaks</source>
        <translation>Nombre de pauses</translation>
    </message>
    <message>
        <source>Percentage cancelled</source>
        <translation>Pourcentage d&apos;annulations</translation>
    </message>
    <message>
        <source>Average daily use (hrs)</source>
        <translation>Utilisation moyenne par jour (h)</translation>
    </message>
    <message>
        <source>Number of days used</source>
        <translation>Nombre de jours d&apos;utilisation</translation>
    </message>
    <message>
        <source>Pausaro</source>
        <translation>Pausaro</translation>
    </message>
    <message>
        <source>Your log file:</source>
        <translation>Votre fichier journal&#xa0;:</translation>
    </message>
    <message>
        <source>Log files which are above your danger levels:</source>
        <translation>Fichiers journaux au-dessus de vos seuils d&apos;alerte&#xa0;:</translation>
    </message>
</context>
<context>
    <name>pausaro::mainwindow</name>
    <message>
        <source>Time for a break</source>
        <translation>C&apos;est l&apos;heure de la pause</translation>
    </message>
    <message>
        <source>Suspended for 1 more minute</source>
        <translation>Suspendu encore 1 minute</translation>
    </message>
    <message>
        <source>Suspended for %1 more minutes</source>
        <translation>Suspendu encore %1 minutes</translation>
    </message>
    <message>
        <source>Next break in less than a minute</source>
        <translation>Prochaine pause dans moins d&apos;une minute</translation>
    </message>
    <message>
        <source>Next break in 1 minute</source>
        <translation>Prochaine pause dans 1 minute</translation>
    </message>
    <message>
        <source>Next break in %1 minutes</source>
        <translation>Prochaine pause dans %1 minutes</translation>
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
        <translation>&amp;Relancer</translation>
    </message>
    <message>
        <source>Restart Timer</source>
        <translation>Relancer le minuteur</translation>
    </message>
    <message>
        <source>&amp;Link to Safety document</source>
        <translation>&amp;Lien vers le document de sécurité</translation>
    </message>
    <message>
        <source>Taking breaks protects from injury</source>
        <translation>Les pauses protègent des blessures</translation>
    </message>
    <message>
        <source>Timer set to 600 minutes.</source>
        <translation>Minuteur&#xa0;: 600 minutes.</translation>
    </message>
    <message>
        <source>Press &apos;F1&apos; for Help</source>
        <translation>Appuyez sur F1 pour l&apos;aide</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>When set up on a network, this button will provide a link to your company safety document. Alternatively this button can be hidden. Please use the Administrator program to set this up.</source>
        <translation>Sur un réseau, ce bouton peut ouvrir le document de sécurité de votre entreprise. Il peut aussi être masqué. Veuillez utiliser le programme d&apos;administration pour le configurer.</translation>
    </message>
    <message>
        <source>No current link set up</source>
        <translation>Aucun lien configuré</translation>
    </message>
    <message>
        <source>The program link to see additional information is invalid, Please contact your network administrator to correct it.</source>
        <translation>Le lien vers le programme d&apos;informations complémentaires n&apos;est pas valable. Veuillez contacter votre administrateur réseau pour le corriger.</translation>
    </message>
    <message>
        <source>Bad program link</source>
        <translation>Lien de programme non valable</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Hide &amp;Me</source>
        <translation>&amp;Masquer la fenêtre</translation>
    </message>
    <message>
        <source>Ergovana</source>
        <translation>Ergovana</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Étirements</translation>
    </message>
    <message>
        <source>Count time &amp;away as a break</source>
        <translation>Compter l&apos;&amp;absence comme une pause</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Change Settings</source>
        <translation>&amp;Modifier les paramètres</translation>
    </message>
    <message>
        <source>Breaks statistics</source>
        <translation>Statistiques des pauses</translation>
    </message>
    <message>
        <source>S&amp;tretch</source>
        <translation>É&amp;tirer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help on Pausaro</source>
        <translation>Aide de Pausaro</translation>
    </message>
    <message>
        <source>About Pausaro</source>
        <translation>À propos de Pausaro</translation>
    </message>
    <message>
        <source>Quick Tour</source>
        <translation>Visite guidée</translation>
    </message>
    <message>
        <source>&amp;Show Pausaro</source>
        <translation>&amp;Afficher Pausaro</translation>
    </message>
    <message>
        <source>Pausaro has been set up so that you cannot stop it from running.  Please contact your network administrator if this causes you a problem.</source>
        <translation>Pausaro a été configuré de façon à ne pas pouvoir être arrêté. Si cela vous pose problème, veuillez contacter votre administrateur réseau.</translation>
    </message>
    <message>
        <source>Cannot stop Pausaro</source>
        <translation>Impossible d&apos;arrêter Pausaro</translation>
    </message>
    <message>
        <source>Do you want to exit Pausaro?</source>
        <translation>Voulez-vous quitter Pausaro&#xa0;?</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>pausaro::saver::BlankScreen</name>
    <message>
        <source>Pausaro screen saver</source>
        <translation>Économiseur d&apos;écran Pausaro</translation>
    </message>
</context>
<context>
    <name>pausaro::saver::Mosaiko</name>
    <message>
        <source>Pausaro screen saver</source>
        <translation>Économiseur d&apos;écran Pausaro</translation>
    </message>
    <message>
        <source> This is where the quotes and messages go </source>
        <translation> Ici s&apos;affichent les citations et les messages </translation>
    </message>
</context>
<context>
    <name>pausaro::saver::Password</name>
    <message>
        <source>Pausaro screen saver password</source>
        <translation>Mot de passe de l&apos;économiseur d&apos;écran Pausaro</translation>
    </message>
    <message>
        <source>Please enter a password for this screen saver.  This password is specifically for this screen saver. Please remember it or you will have to stop using this screen saver.  You should use the same password which you use for your other screen savers.</source>
        <translation>Veuillez saisir un mot de passe pour cet économiseur d&apos;écran. Ce mot de passe sert uniquement à cet économiseur d&apos;écran. Retenez-le bien, sinon vous ne pourrez plus utiliser cet économiseur d&apos;écran. Utilisez de préférence le même mot de passe que pour vos autres économiseurs d&apos;écran.</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Ancien mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>New Password Retyped:</source>
        <translation>Confirmer le nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>pausaro::saver::SetupForm</name>
    <message>
        <source>Pausaro screen saver</source>
        <translation>Économiseur d&apos;écran Pausaro</translation>
    </message>
    <message>
        <source>Pausaro Exercise Screen Saver</source>
        <translation>Économiseur d&apos;écran d&apos;exercices Pausaro</translation>
    </message>
    <message>
        <source>Set/change Password</source>
        <translation>Définir ou modifier le mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This screen saver reminds you to do stretching exercises to reduce injuries and stress.</source>
        <translation>Cet économiseur d&apos;écran vous rappelle de faire des exercices d&apos;étirement pour réduire les troubles et le stress.</translation>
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
        <translation>Voulez-vous que %1 se lance à chaque démarrage de Windows&#xa0;?</translation>
    </message>
    <message>
        <source>An icon has been added to your StartUp group.  If the StartUp group folder appears, please close it down and continue setting up Pausaro</source>
        <translation>Une icône a été ajoutée à votre groupe Démarrage. Si le dossier du groupe Démarrage s&apos;affiche, veuillez le fermer et continuer à configurer Pausaro</translation>
    </message>
    <message>
        <source>An icon has been deleted from your StartUp group.  If the StartUp group folder appears, please close it down and continue setting up Pausaro</source>
        <translation>Une icône a été supprimée de votre groupe Démarrage. Si le dossier du groupe Démarrage s&apos;affiche, veuillez le fermer et continuer à configurer Pausaro</translation>
    </message>
</context>
<context>
    <name>pausaro::settings::SettingsLogic</name>
    <message>
        <source>You have just deactivated the sound option. It is possible that you miss some reminders because of it.</source>
        <translation>Vous venez de désactiver les signaux sonores. Vous risquez de ce fait de manquer certains rappels.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>You have just deactivated the option which places Pausaro on top of other programs. It is possible that you miss some reminders because of it.</source>
        <translation>Vous venez de désactiver l&apos;option qui place Pausaro au premier plan. Vous risquez de ce fait de manquer certains rappels.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Choisie</translation>
    </message>
    <message>
        <source>Invalid Time, must be between 1 and 240 mins (4 hours)</source>
        <translation>Durée non valable&#xa0;: elle doit être comprise entre 1 et 240 min (4 heures)</translation>
    </message>
    <message>
        <source>Pausaro</source>
        <translation>Pausaro</translation>
    </message>
    <message>
        <source>Timer set to 1 minute.</source>
        <translation>Minuteur&#xa0;: 1 minute.</translation>
    </message>
</context>
<context>
    <name>pausaro::settings::frmSettings</name>
    <message>
        <source>Select a colour either by double-clicking it with the mouse or by pressing the appropriate number and selecting the OK button.</source>
        <translation>Choisissez une couleur par un double-clic, ou tapez son numéro puis cliquez sur OK.</translation>
    </message>
    <message>
        <source>Pausaro Settings (Press F1 for help)</source>
        <translation>Paramètres de Pausaro (F1 pour l&apos;aide)</translation>
    </message>
    <message>
        <source>Timing and duration of prompts</source>
        <translation>Fréquence et durée des pauses</translation>
    </message>
    <message>
        <source>Breaks at regular intervals</source>
        <translation>Pauses régulières</translation>
    </message>
    <message>
        <source>Increasingly long breaks</source>
        <translation>Pauses progressives</translation>
    </message>
    <message>
        <source>Enter a break frequency and duration here (mins):</source>
        <translation>Saisissez ici la fréquence et la durée des pauses (min)&#xa0;:</translation>
    </message>
    <message>
        <source>Time between breaks:</source>
        <translation>Intervalle des pauses&#xa0;:</translation>
    </message>
    <message>
        <source>Time between breaks</source>
        <translation>Intervalle entre les pauses</translation>
    </message>
    <message>
        <source>Duration of break:</source>
        <translation>Durée de la pause&#xa0;:</translation>
    </message>
    <message>
        <source>Duration of break</source>
        <translation>Durée de la pause</translation>
    </message>
    <message>
        <source>minutes every 20 mins</source>
        <translation>min toutes les 20 min</translation>
    </message>
    <message>
        <source>minutes every hour</source>
        <translation>min toutes les heures</translation>
    </message>
    <message>
        <source>minutes every 2 hours</source>
        <translation>min toutes les 2 heures</translation>
    </message>
    <message>
        <source>minutes every 4 hours</source>
        <translation>min toutes les 4 heures</translation>
    </message>
    <message>
        <source>Break %1</source>
        <translation>Pause %1</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Autres paramètres</translation>
    </message>
    <message>
        <source>View exercises</source>
        <translation>Afficher les exercices</translation>
    </message>
    <message>
        <source>Use warning sounds</source>
        <translation>Utiliser des signaux sonores</translation>
    </message>
    <message>
        <source>Hide immediately on start up</source>
        <translation>Masquer dès le démarrage</translation>
    </message>
    <message>
        <source>Appear on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Maximise when activated</source>
        <translation>Maximiser à l&apos;activation</translation>
    </message>
    <message>
        <source>Change Screen Colour</source>
        <translation>Couleur de l&apos;écran</translation>
    </message>
    <message>
        <source>De-activate for</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>minutes when &quot;Suspend&quot; option is pressed</source>
        <translation>minutes quand «&#xa0;Suspendre&#xa0;» est choisi</translation>
    </message>
    <message>
        <source>Minutes to de-activate when Suspend is pressed</source>
        <translation>Minutes de désactivation quand «&#xa0;Suspendre&#xa0;» est choisi</translation>
    </message>
    <message>
        <source>Hold breaks during full-screen programs</source>
        <translation>Différer les pauses pendant les programmes en plein écran</translation>
    </message>
    <message>
        <source>While a presentation, video or game fills the screen, a break that falls due waits until it ends, at most 30 minutes.</source>
        <translation>Tant qu&apos;une présentation, une vidéo ou un jeu occupe tout l&apos;écran, une pause qui arrive à échéance est différée jusqu&apos;à la fin, 30 minutes au plus.</translation>
    </message>
    <message>
        <source>Announce breaks with desktop notifications</source>
        <translation>Annoncer les pauses par des notifications du bureau</translation>
    </message>
    <message>
        <source>A desktop notification one minute before each break and when it starts, seen on every monitor and workspace.</source>
        <translation>Une notification du bureau une minute avant chaque pause et à son début, visible sur chaque écran et chaque espace de travail.</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Démarrage</translation>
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
        <translation>Veuillez choisir une couleur&#xa0;:</translation>
    </message>
    <message>
        <source>OK, apply the colour</source>
        <translation>OK, appliquer la couleur</translation>
    </message>
    <message>
        <source>Colour %1: red %2, green %3, blue %4</source>
        <translation>Couleur %1&#xa0;: rouge %2, vert %3, bleu %4</translation>
    </message>
    <message>
        <source>Current screen colour: red %1, green %2, blue %3</source>
        <translation>Couleur actuelle de l&apos;écran&#xa0;: rouge %1, vert %2, bleu %3</translation>
    </message>
</context>
<context>
    <name>pausaro::tour</name>
    <message>
        <source>Note that none of the screens actually work while this tour is running.</source>
        <translation>Notez qu&apos;aucun des écrans ne fonctionne vraiment pendant la visite.</translation>
    </message>
    <message>
        <source>Welcome to Pausaro</source>
        <translation>Bienvenue dans Pausaro</translation>
    </message>
    <message>
        <source>This short tour shows you around Pausaro.</source>
        <translation>Cette courte visite vous fait découvrir Pausaro.</translation>
    </message>
    <message>
        <source>Press &apos;Continue&apos; to go to the next page and &apos;Back&apos; to see the previous one again.</source>
        <translation>Cliquez sur «&#xa0;Continuer&#xa0;» pour passer à la page suivante et sur «&#xa0;Précédent&#xa0;» pour revoir la précédente.</translation>
    </message>
    <message>
        <source>Press &apos;Cancel&apos; at any time to end the tour.</source>
        <translation>Cliquez sur «&#xa0;Annuler&#xa0;» à tout moment pour terminer la visite.</translation>
    </message>
    <message>
        <source>Working at a computer for hours without a pause can lead to injuries of:</source>
        <translation>Travailler des heures sur ordinateur sans faire de pause peut provoquer des troubles&#xa0;:</translation>
    </message>
    <message>
        <source>  1. the fingers and wrists,</source>
        <translation>  1. des doigts et des poignets,</translation>
    </message>
    <message>
        <source>  2. the back and neck,</source>
        <translation>  2. du dos et de la nuque,</translation>
    </message>
    <message>
        <source>  3. the eyes.</source>
        <translation>  3. des yeux.</translation>
    </message>
    <message>
        <source>They are easy to prevent.</source>
        <translation>Ils sont faciles à prévenir.</translation>
    </message>
    <message>
        <source>Active protection</source>
        <translation>Protection active</translation>
    </message>
    <message>
        <source>The most important protection is to take short breaks regularly.</source>
        <translation>La protection la plus importante consiste à faire régulièrement de courtes pauses.</translation>
    </message>
    <message>
        <source>A few minutes away from the keyboard and the screen let your muscles and eyes recover.</source>
        <translation>Quelques minutes loin du clavier et de l&apos;écran permettent à vos muscles et à vos yeux de récupérer.</translation>
    </message>
    <message>
        <source>Pro-active prompts</source>
        <translation>Rappels proactifs</translation>
    </message>
    <message>
        <source>Pausaro reminds you: it comes up at regular intervals and tells you to take a break.</source>
        <translation>Pausaro vous le rappelle&#xa0;: il apparaît à intervalles réguliers et vous invite à faire une pause.</translation>
    </message>
    <message>
        <source>It can also show you stretching exercises to do during the break.</source>
        <translation>Il peut aussi vous montrer des exercices d&apos;étirement à faire pendant la pause.</translation>
    </message>
    <message>
        <source>What is Pausaro?</source>
        <translation>Qu&apos;est-ce que Pausaro&#xa0;?</translation>
    </message>
    <message>
        <source>The window shown is Pausaro&apos;s main window.</source>
        <translation>La fenêtre affichée est la fenêtre principale de Pausaro.</translation>
    </message>
    <message>
        <source>It comes up by itself when a break is due and tells you how long the break is.</source>
        <translation>Elle apparaît d&apos;elle-même quand une pause est due et vous indique la durée de la pause.</translation>
    </message>
    <message>
        <source>Using Pausaro</source>
        <translation>Utiliser Pausaro</translation>
    </message>
    <message>
        <source>After your break press &apos;Restart Timer&apos;: the window hides until the next break.</source>
        <translation>Après votre pause, cliquez sur «&#xa0;Relancer&#xa0;»&#xa0;: la fenêtre se masque jusqu&apos;à la pause suivante.</translation>
    </message>
    <message>
        <source>To bring it back at any time, double-click the Pausaro icon in the notification area.</source>
        <translation>Pour la faire réapparaître à tout moment, double-cliquez sur l&apos;icône de Pausaro dans la zone de notification.</translation>
    </message>
    <message>
        <source>The Pausaro options</source>
        <translation>Les options de Pausaro</translation>
    </message>
    <message>
        <source>The menus of the main window:</source>
        <translation>Les menus de la fenêtre principale&#xa0;:</translation>
    </message>
    <message>
        <source>  Settings, Change Settings: how often and how long the breaks are.</source>
        <translation>  Paramètres, Modifier les paramètres&#xa0;: la fréquence et la durée des pauses.</translation>
    </message>
    <message>
        <source>  Settings, Break Statistics: how well you take your breaks.</source>
        <translation>  Paramètres, Statistiques des pauses&#xa0;: comment vous prenez vos pauses.</translation>
    </message>
    <message>
        <source>  Stretch: the exercises, whenever you want them.</source>
        <translation>  Étirer&#xa0;: les exercices, quand vous le souhaitez.</translation>
    </message>
    <message>
        <source>Other options</source>
        <translation>Autres options</translation>
    </message>
    <message>
        <source>  Suspend: switches the reminder off for a while.</source>
        <translation>  Suspendre&#xa0;: désactive le rappel pendant un moment.</translation>
    </message>
    <message>
        <source>  Align: docks the window as a strip at the side of the screen.</source>
        <translation>  Aligner&#xa0;: ancre la fenêtre en bande sur le bord de l&apos;écran.</translation>
    </message>
    <message>
        <source>  Help: explains every part of Pausaro.</source>
        <translation>  Aide&#xa0;: explique chaque partie de Pausaro.</translation>
    </message>
    <message>
        <source>  Ergovana: the computer-safety training, when it is installed.</source>
        <translation>  Ergovana&#xa0;: la formation à la sécurité sur écran, si elle est installée.</translation>
    </message>
    <message>
        <source>Tour of Pausaro</source>
        <translation>Visite de Pausaro</translation>
    </message>
    <message>
        <source>The tour now moves on to the settings, where you choose how Pausaro reminds you.</source>
        <translation>La visite passe maintenant aux paramètres, où vous choisissez comment Pausaro vous rappelle vos pauses.</translation>
    </message>
    <message>
        <source>Settings Screen</source>
        <translation>Fenêtre des paramètres</translation>
    </message>
    <message>
        <source>Type the timings into the boxes: the minutes between breaks and how long each break lasts.</source>
        <translation>Saisissez les durées dans les zones&#xa0;: les minutes entre deux pauses et la durée de chaque pause.</translation>
    </message>
    <message>
        <source>You can also choose breaks that grow longer through the day.</source>
        <translation>Vous pouvez aussi choisir des pauses qui s&apos;allongent au fil de la journée.</translation>
    </message>
    <message>
        <source>The options choose whether a break shows the exercise screen, fills the whole screen and plays a sound.</source>
        <translation>Les options indiquent si une pause affiche la fenêtre des exercices, occupe tout l&apos;écran et émet un signal sonore.</translation>
    </message>
    <message>
        <source>Here you choose the colour of the Pausaro screens and for how many minutes &apos;Suspend&apos; switches the reminder off.</source>
        <translation>Vous choisissez ici la couleur des fenêtres de Pausaro et le nombre de minutes pendant lesquelles «&#xa0;Suspendre&#xa0;» désactive le rappel.</translation>
    </message>
    <message>
        <source>Show the exercise screen</source>
        <translation>Afficher les exercices</translation>
    </message>
    <message>
        <source>The &apos;Stretch&apos; menu of the main window shows the exercise screen at any time, not only during a break.</source>
        <translation>Le menu «&#xa0;Étirer&#xa0;» de la fenêtre principale affiche la fenêtre des exercices à tout moment, pas seulement pendant une pause.</translation>
    </message>
    <message>
        <source>Exercise screen</source>
        <translation>Fenêtre des exercices</translation>
    </message>
    <message>
        <source>Each picture is an exercise you can do at your desk.</source>
        <translation>Chaque illustration est un exercice que vous pouvez faire à votre bureau.</translation>
    </message>
    <message>
        <source>Choose one and press &apos;More exercise details&apos; to see how it is done.</source>
        <translation>Choisissez-en une et cliquez sur «&#xa0;Détails des exercices&#xa0;» pour voir comment le faire.</translation>
    </message>
    <message>
        <source>Break Statistics</source>
        <translation>Statistiques des pauses</translation>
    </message>
    <message>
        <source>The &apos;Settings, Break Statistics&apos; menu records when you use Pausaro and analyses the breaks you took and those you cancelled.</source>
        <translation>Le menu «&#xa0;Paramètres, Statistiques des pauses&#xa0;» enregistre quand vous utilisez Pausaro et analyse les pauses que vous avez prises et celles que vous avez annulées.</translation>
    </message>
    <message>
        <source>Log analysis screen</source>
        <translation>Analyse du journal</translation>
    </message>
    <message>
        <source>First switch monitoring on, so that Pausaro records your breaks.</source>
        <translation>Cochez d&apos;abord «&#xa0;Enregistrer l&apos;utilisation&#xa0;»&#xa0;: Pausaro notera alors vos pauses.</translation>
    </message>
    <message>
        <source>Then choose a period to see how your breaks went.</source>
        <translation>Choisissez ensuite une période pour voir comment se sont passées vos pauses.</translation>
    </message>
    <message>
        <source>Summary of Pausaro</source>
        <translation>Pausaro en résumé</translation>
    </message>
    <message>
        <source>Pausaro helps you to stay healthy by reminding you to rest.</source>
        <translation>Pausaro vous aide à rester en bonne santé en vous rappelant de vous reposer.</translation>
    </message>
    <message>
        <source>Set it up the way you work: the breaks help most when they suit you.</source>
        <translation>Réglez-le selon votre façon de travailler&#xa0;: les pauses sont plus utiles quand elles vous conviennent.</translation>
    </message>
    <message>
        <source>Pausaro screen saver</source>
        <translation>L&apos;économiseur d&apos;écran</translation>
    </message>
    <message>
        <source>We recommend the Pausaro screen saver as well: it shows the exercises and short messages while you are away.</source>
        <translation>Nous vous recommandons aussi l&apos;économiseur d&apos;écran Pausaro&#xa0;: il affiche les exercices et de courts messages pendant votre absence.</translation>
    </message>
    <message>
        <source>End of tour</source>
        <translation>Fin de la visite</translation>
    </message>
    <message>
        <source>Pausaro is free software: you may share and change it under the GNU General Public Licence, version 3 or later.</source>
        <translation>Pausaro est un logiciel libre&#xa0;: vous pouvez le partager et le modifier selon les termes de la licence publique générale GNU (GPL), version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>Look after yourself!</source>
        <translation>Prenez soin de vous&#xa0;!</translation>
    </message>
    <message>
        <source>Thank you for taking the tour.</source>
        <translation>Merci d&apos;avoir suivi la visite.</translation>
    </message>
    <message>
        <source>You can see it again at any time with &apos;Help, Quick Tour&apos;.</source>
        <translation>Vous pouvez la revoir à tout moment avec «&#xa0;Aide, Visite guidée&#xa0;».</translation>
    </message>
    <message>
        <source>Now check the settings and change them to suit you.</source>
        <translation>Vérifiez maintenant les paramètres et adaptez-les à vos besoins.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>pausaro::tour::frmAbout</name>
    <message>
        <source>About Pausaro</source>
        <translation>À propos de Pausaro</translation>
    </message>
    <message>
        <source>Pausaro</source>
        <translation>Pausaro</translation>
    </message>
    <message>
        <source>Guarding your health at work</source>
        <translation>Pour votre santé au travail</translation>
    </message>
    <message>
        <source>Pausaro logo</source>
        <translation>Logo de Pausaro</translation>
    </message>
    <message>
        <source>The Pausaro developers</source>
        <translation>Les développeurs de Pausaro</translation>
    </message>
    <message>
        <source>Trademark</source>
        <translation>Marque</translation>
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
        <translation>Licence&#xa0;: GNU GPL, version 3 ou ultérieure</translation>
    </message>
</context>
<context>
    <name>pausaro::tour::frmTour</name>
    <message>
        <source>Quick Tour of Pausaro</source>
        <translation>Visite guidée de Pausaro</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Continue &gt;&gt;</source>
        <translation>&amp;Continuer &gt;&gt;</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
</context>
<context>
    <name>pausaro::training::report</name>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>plus de %1 octets</translation>
    </message>
    <message>
        <source>--expected needs a file</source>
        <translation>--expected demande un fichier</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>one completion file at most</source>
        <translation>un seul fichier des participations au plus</translation>
    </message>
    <message>
        <source>--report takes no other mode (%1)</source>
        <translation>--report n&apos;admet aucun autre mode (%1)</translation>
    </message>
    <message>
        <source>the system has no group &quot;%1&quot;</source>
        <translation>le système n&apos;a pas de groupe «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Completion file: %1

</source>
        <translation>Fichier des participations&#xa0;: %1

</translation>
    </message>
    <message>
        <source>1 completion.
</source>
        <translation>1 participation.
</translation>
    </message>
    <message>
        <source>%1 completions.
</source>
        <translation>%1 participations.
</translation>
    </message>
    <message>
        <source>Everyone expected has completed the training.
</source>
        <translation>Toutes les personnes attendues ont suivi la formation.
</translation>
    </message>
    <message>
        <source>Not completed (%1):
</source>
        <translation>Formation non suivie (%1)&#xa0;:
</translation>
    </message>
    <message>
        <source>ergovana: cannot read the completion file %1: %2
</source>
        <translation>ergovana&#xa0;: impossible de lire le fichier des participations %1&#xa0;: %2
</translation>
    </message>
    <message>
        <source>ergovana: a writer held the completion file&apos;s lock for %1 s; read without it
</source>
        <translation>ergovana&#xa0;: un programme en écriture a gardé le verrou du fichier des participations pendant %1 s&#xa0;; lecture faite sans le verrou
</translation>
    </message>
    <message>
        <source>ergovana: a write to the completion file was cut short; the next registration puts it back
</source>
        <translation>ergovana&#xa0;: une écriture dans le fichier des participations a été interrompue&#xa0;; le prochain enregistrement le remettra en état
</translation>
    </message>
    <message>
        <source>ergovana: cannot read the list of users %1: %2
</source>
        <translation>ergovana&#xa0;: impossible de lire la liste des utilisateurs %1&#xa0;: %2
</translation>
    </message>
</context>
<context>
    <name>pausaro::viewer::frmTraining</name>
    <message>
        <source>You are 0% through this training program</source>
        <translation>Vous avez parcouru 0&#xa0;% de cette formation</translation>
    </message>
    <message>
        <source>Go back to the &amp;Previous screen</source>
        <translation>Revenir à l&apos;écran &amp;précédent</translation>
    </message>
    <message>
        <source>Move to the &amp;Next screen</source>
        <translation>Passer à l&apos;écran &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Jump to a specific page &gt;&gt;</source>
        <translation>&amp;Aller à une page précise &gt;&gt;</translation>
    </message>
    <message>
        <source>Jump to a specific page</source>
        <translation>Aller à une page précise</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Page text</source>
        <translation>Texte de la page</translation>
    </message>
    <message>
        <source>Illustration</source>
        <translation>Illustration</translation>
    </message>
    <message>
        <source>Please work through this short training package on computer safety. This training will tell you how you can protect yourself from computer related injuries and discomforts. You will learn how to use computer in a safe way so that you feel and work better.</source>
        <translation>Veuillez suivre cette courte formation à la sécurité sur écran. Elle vous explique comment vous protéger des troubles et des gênes liés au travail sur ordinateur. Vous apprendrez à utiliser l&apos;ordinateur en toute sécurité, pour vous sentir mieux et mieux travailler.</translation>
    </message>
    <message>
        <source>Press here to &amp;start the training</source>
        <translation>Cliquez ici pour &amp;commencer la formation</translation>
    </message>
    <message>
        <source>Press here to do the training &amp;later</source>
        <translation>Cliquez ici pour faire la formation plus &amp;tard</translation>
    </message>
    <message>
        <source>Training complete, thank you.</source>
        <translation>Formation terminée, merci.</translation>
    </message>
    <message>
        <source>Thank you for completing this training</source>
        <translation>Merci d&apos;avoir suivi cette formation</translation>
    </message>
    <message>
        <source>Please press the &apos;Exit&apos; button to return to your work.</source>
        <translation>Veuillez cliquer sur le bouton «&#xa0;Quitter&#xa0;» pour reprendre votre travail.</translation>
    </message>
    <message>
        <source>Pausaro - active protection from computer injuries</source>
        <translation>Pausaro – protection active contre les troubles liés au travail sur écran</translation>
    </message>
    <message>
        <source>Registering your completion of this training</source>
        <translation>Enregistrement de votre participation à la formation</translation>
    </message>
    <message>
        <source>You should now register that you have completed and understood this training, please enter your name in the box below. It is important that you register or you may be asked to repeat the training.</source>
        <translation>Vous devez maintenant enregistrer que vous avez suivi et compris cette formation&#xa0;: veuillez saisir votre nom dans la zone ci-dessous. Il est important de vous enregistrer, sinon il pourra vous être demandé de suivre la formation de nouveau.</translation>
    </message>
    <message>
        <source>I have completed and understood this computer training.</source>
        <translation>J&apos;ai suivi et compris cette formation à la sécurité sur écran.</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Votre &amp;nom&#xa0;:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your &amp;user ID (log on name):</source>
        <translation>&amp;Identifiant de connexion&#xa0;:</translation>
    </message>
    <message>
        <source>Your user ID (log on name)</source>
        <translation>Votre identifiant (nom de connexion)</translation>
    </message>
    <message>
        <source>&amp;Your group/department:</source>
        <translation>Votre &amp;groupe ou service&#xa0;:</translation>
    </message>
    <message>
        <source>Your group/department</source>
        <translation>Votre groupe ou service</translation>
    </message>
    <message>
        <source>Register and exit</source>
        <translation>Enregistrer et quitter</translation>
    </message>
    <message>
        <source>Filled in with your log-on name</source>
        <translation>Rempli avec votre nom de connexion</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
</context>
<context>
    <name>pausaro::widgets::HelpViewer</name>
    <message>
        <source>Pausaro Help</source>
        <translation>Aide de Pausaro</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>So&amp;mmaire</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
</context>
</TS>
