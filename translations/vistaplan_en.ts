<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>About</name>
    <message>
        <source>A Propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AltitudeChart</name>
    <message>
        <source>Hauteur de l&apos;objet pendant la nuit</source>
        <translation>Altitude of the object through the night</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Lune</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Hauteur minimale</source>
        <translation>Minimum altitude</translation>
    </message>
    <message>
        <source>Horizon</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>Maintenant</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Lune %1°</source>
        <translation>Moon %1°</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1° az. %2°</source>
        <translation>%1° az. %2°</translation>
    </message>
    <message>
        <source>masse d&apos;air %1</source>
        <translation>air mass %1</translation>
    </message>
    <message>
        <source>sous l&apos;horizon</source>
        <translation>below the horizon</translation>
    </message>
    <message>
        <source>%1 · %2 · %3 · %4</source>
        <translation>%1 · %2 · %3 · %4</translation>
    </message>
</context>
<context>
    <name>CatalogueField</name>
    <message>
        <source>Le catalogue n&apos;a pu être lu : %1</source>
        <translation>The catalogue could not be read: %1</translation>
    </message>
    <message>
        <source>catalogue indisponible</source>
        <translation>catalogue unavailable</translation>
    </message>
    <message>
        <source>Aucun objet du catalogue ne répond à « %1 »</source>
        <translation>No catalogue object answers to “%1”</translation>
    </message>
    <message>
        <source>M31, NGC 224, Orion, Jupiter…</source>
        <translation>M31, NGC 224, Orion, Jupiter…</translation>
    </message>
    <message>
        <source>%1 · %2″ le %3</source>
        <translation>%1 · %2″ on %3</translation>
    </message>
</context>
<context>
    <name>ConflictDialog</name>
    <message>
        <source>&amp;Remplacer</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>&amp;Ignorer</source>
        <translation>&amp;Skip</translation>
    </message>
    <message>
        <source>Annuler l&apos;importation</source>
        <translation>Cancel the import</translation>
    </message>
    <message>
        <source>Faire de &amp;même pour tous les autres conflits</source>
        <translation>Do the same for &amp;all the other conflicts</translation>
    </message>
    <message>
        <source>Préréglage déjà présent</source>
        <translation>Preset already there</translation>
    </message>
    <message>
        <source>&amp;Garder les deux («&#xa0;%1&#xa0;»)</source>
        <translation>&amp;Keep both (“%1”)</translation>
    </message>
</context>
<context>
    <name>DateField</name>
    <message>
        <source>« %1 » ne se lit pas comme une date (par exemple %2).</source>
        <translation>“%1” does not read as a date (for example %2).</translation>
    </message>
    <message>
        <source>Les nuits se calculent du %1 au %2.</source>
        <translation>Nights can be computed from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Exporter des préréglages</source>
        <translation>Export presets</translation>
    </message>
    <message>
        <source>Les %1 cochés :</source>
        <translation>The checked %1:</translation>
    </message>
    <message>
        <source>Tous les préréglages, de tous les types (%1)</source>
        <translation>All presets, of every kind (%1)</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Que voulez-vous exporter ?</source>
        <translation>What do you want to export?</translation>
    </message>
</context>
<context>
    <name>FormatFileSize</name>
    <message>
        <source>    o</source>
        <translation>    B</translation>
    </message>
    <message>
        <source> Ko</source>
        <translation> KB</translation>
    </message>
    <message>
        <source> Mo</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> Go</source>
        <translation> GB</translation>
    </message>
    <message>
        <source> To</source>
        <translation> TB</translation>
    </message>
</context>
<context>
    <name>Framing</name>
    <message>
        <source>sous-échantillonné</source>
        <translation>undersampled</translation>
    </message>
    <message>
        <source>bien échantillonné</source>
        <translation>well sampled</translation>
    </message>
    <message>
        <source>sur-échantillonné</source>
        <translation>oversampled</translation>
    </message>
    <message>
        <source>sans Barlow ni réducteur</source>
        <translation>no Barlow or reducer</translation>
    </message>
    <message>
        <source>réducteur ×%1</source>
        <translation>reducer ×%1</translation>
    </message>
    <message>
        <source>Barlow ×%1</source>
        <translation>Barlow ×%1</translation>
    </message>
    <message>
        <source>réducteur ×%1 à ×%2</source>
        <translation>reducer ×%1 to ×%2</translation>
    </message>
    <message>
        <source>Barlow ×%1 à ×%2</source>
        <translation>Barlow ×%1 to ×%2</translation>
    </message>
    <message>
        <source>×%1 à ×%2</source>
        <translation>×%1 to ×%2</translation>
    </message>
    <message>
        <source>tient dans le champ</source>
        <translation>fits in the field</translation>
    </message>
    <message>
        <source>tient seulement en diagonale</source>
        <translation>fits only diagonally</translation>
    </message>
    <message>
        <source>mosaïque de %1 × %2 champs</source>
        <translation>mosaic of %1 × %2 fields</translation>
    </message>
    <message>
        <source>Objet de %1 dans un champ de %2 × %3</source>
        <translation>Object of %1 in a field of %2 × %3</translation>
    </message>
    <message>
        <source>Objet de %1 dans un champ de %2 × %3 : il tient dans le champ</source>
        <translation>Object of %1 in a field of %2 × %3: it fits in the field</translation>
    </message>
    <message>
        <source>Objet de %1 dans un champ de %2 × %3 : il tient seulement en diagonale</source>
        <translation>Object of %1 in a field of %2 × %3: it fits only diagonally</translation>
    </message>
    <message>
        <source>Champ de %1 × %2</source>
        <translation>Field of %1 × %2</translation>
    </message>
    <message>
        <source>Objet de %1</source>
        <translation>Object of %1</translation>
    </message>
    <message>
        <source>Champ réel de l&apos;oculaire : %1</source>
        <translation>True field of the eyepiece: %1</translation>
    </message>
    <message>
        <source>Ni champ ni objet à montrer</source>
        <translation>No field or object to show</translation>
    </message>
    <message>
        <source>%1 px (%2 % du champ)</source>
        <translation>%1 px (%2% of the field)</translation>
    </message>
    <message>
        <source>tient en diagonale en tournant la caméra de %1°</source>
        <translation>fits diagonally with the camera turned by %1°</translation>
    </message>
    <message>
        <source>tient en tournant la caméra de %1°</source>
        <translation>fits with the camera turned by %1°</translation>
    </message>
    <message>
        <source>Objet de %1 dans un champ de %2 × %3 : il %4</source>
        <translation>Object of %1 in a field of %2 × %3: it %4</translation>
    </message>
    <message>
        <source>mosaïque de %1 × %2 champs à %3°</source>
        <translation>mosaic of %1 × %2 fields at %3°</translation>
    </message>
    <message>
        <source>%1 ; %2 × %3 en tournant la caméra à %4°</source>
        <translation>%1; %2 × %3 with the camera turned to %4°</translation>
    </message>
    <message>
        <source>%1 : trop pour les dessiner</source>
        <translation>%1: too many to draw</translation>
    </message>
    <message>
        <source>Objet de %1 dans un champ de %2 × %3 : il faut une %4</source>
        <translation>Object of %1 in a field of %2 × %3: it needs a %4</translation>
    </message>
</context>
<context>
    <name>FramingPage</name>
    <message>
        <source>Barlow/réducteur :</source>
        <translation>Barlow/reducer:</translation>
    </message>
    <message>
        <source>Champ apparent :</source>
        <translation>Apparent field:</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Binning :</source>
        <translation>Binning:</translation>
    </message>
    <message>
        <source>Seeing (FWHM) :</source>
        <translation>Seeing (FWHM):</translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>Focale résultante :</source>
        <translation>Eff. focal length:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>F/D résultant :</source>
        <translation>Effective F/D:</translation>
    </message>
    <message>
        <source>Grossissement :</source>
        <translation>Magnification:</translation>
    </message>
    <message>
        <source>Pupille de sortie :</source>
        <translation>Exit pupil:</translation>
    </message>
    <message>
        <source>Champ réel :</source>
        <translation>True field:</translation>
    </message>
    <message>
        <source>F/D critique :</source>
        <translation>Critical F/D:</translation>
    </message>
    <message>
        <source>Facteur critique :</source>
        <translation>Critical factor:</translation>
    </message>
    <message>
        <source>Champ (H) :</source>
        <translation>Field (H):</translation>
    </message>
    <message>
        <source>Champ (V) :</source>
        <translation>Field (V):</translation>
    </message>
    <message>
        <source>Champ (diag.) :</source>
        <translation>Field (diag.):</translation>
    </message>
    <message>
        <source>Échantillonnage :</source>
        <translation>Sampling:</translation>
    </message>
    <message>
        <source>&quot;/pixel</source>
        <translation>&quot;/pixel</translation>
    </message>
    <message>
        <source>Pixels par FWHM :</source>
        <translation>Pixels per FWHM:</translation>
    </message>
    <message>
        <source>Verdict :</source>
        <translation>Verdict:</translation>
    </message>
    <message>
        <source>Idéal avec :</source>
        <translation>Ideal with:</translation>
    </message>
    <message>
        <source>Cliquer pour agrandir le cadrage</source>
        <translation>Click to enlarge the framing</translation>
    </message>
    <message>
        <source>Image du cadrage</source>
        <translation>Framing picture</translation>
    </message>
    <message>
        <source>Conseil :</source>
        <translation>Advice:</translation>
    </message>
    <message>
        <source>Objet :</source>
        <translation>Object:</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>L&apos;objet sur le capteur à la focale résultante (F·k), en pixels après binning, et sa part de la largeur du champ</source>
        <translation>The object on the sensor at the resulting focal length (F·k), in pixels after binning, and its share of the field&apos;s width</translation>
    </message>
    <message>
        <source>Image :</source>
        <translation>Image:</translation>
    </message>
    <message>
        <source>Catalogue :</source>
        <translation>Catalogue:</translation>
    </message>
    <message>
        <source>Ascension droite :</source>
        <translation>Right ascension:</translation>
    </message>
    <message>
        <source>Déclinaison :</source>
        <translation>Declination:</translation>
    </message>
    <message>
        <source>Petit axe :</source>
        <translation>Minor axis:</translation>
    </message>
    <message>
        <source>Angle de position :</source>
        <translation>Position angle:</translation>
    </message>
    <message>
        <source>Recouvrement :</source>
        <translation>Overlap:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>L&apos;angle de position du haut de l&apos;image, du nord vers l&apos;est, comme le donnent les solveurs d&apos;astrométrie : à 0°, le nord est en haut et la largeur va d&apos;est en ouest ; à 90°, l&apos;est est en haut</source>
        <translation>The position angle of the image&apos;s up direction, north through east, as plate solvers give it: at 0° north is up and the width runs east–west; at 90° east is up</translation>
    </message>
    <message>
        <source>Angle de la caméra :</source>
        <translation>Camera angle:</translation>
    </message>
    <message>
        <source>La hauteur minimale « %1 » de la page Nuit ne se lit pas comme une hauteur de −90° à 90°.</source>
        <translation>The minimum altitude “%1” of the page Night does not read as an altitude from −90° to 90°.</translation>
    </message>
    <message>
        <source>La page Cadrage n&apos;est pas encore construite.</source>
        <translation>The page Framing is not built yet.</translation>
    </message>
    <message>
        <source>Pas de panneaux sans la place de l&apos;objet : son ascension droite « %1 » et sa déclinaison « %2 » doivent se lire.</source>
        <translation>No panels without the object&apos;s place: its right ascension “%1” and its declination “%2” must read.</translation>
    </message>
    <message>
        <source>L&apos;angle de la caméra « %1 » ne se lit pas comme un angle de −360° à 360°.</source>
        <translation>The camera angle “%1” does not read as an angle from −360° to 360°.</translation>
    </message>
    <message>
        <source>Le recouvrement « %1 » ne se lit pas comme une part de 0 à 90 %.</source>
        <translation>The overlap “%1” does not read as a share from 0 to 90 %.</translation>
    </message>
    <message>
        <source>Pas de panneaux sans le champ du capteur : sa focale, la taille de ses cellules et leur nombre doivent se lire.</source>
        <translation>No panels without the sensor&apos;s field: its focal length, its cell size and cell counts must read.</translation>
    </message>
    <message>
        <source>Mosaïque de %1 × %2 panneaux : trop pour une nuit (au plus %3 panneaux).</source>
        <translation>Mosaic of %1 × %2 panels: too many for a night (%3 panels at most).</translation>
    </message>
    <message>
        <source>Pas de panneaux sans la place de l&apos;objet : choisissez-le dans « Catalogue : » ou donnez son ascension droite et sa déclinaison.</source>
        <translation>No panels without the object&apos;s place: choose it in “Catalogue:” or give its right ascension and declination.</translation>
    </message>
</context>
<context>
    <name>FramingView</name>
    <message>
        <source>capteur</source>
        <translation>sensor</translation>
    </message>
    <message>
        <source>objet</source>
        <translation>object</translation>
    </message>
    <message>
        <source>champ de l&apos;oculaire</source>
        <translation>eyepiece field</translation>
    </message>
</context>
<context>
    <name>FramingWindow</name>
    <message>
        <source>Cadrage</source>
        <translation>Framing</translation>
    </message>
    <message>
        <source>Image du cadrage</source>
        <translation>Framing picture</translation>
    </message>
    <message>
        <source>&amp;Copier les panneaux</source>
        <translation>&amp;Copy the panels</translation>
    </message>
    <message>
        <source>Panneaux de la mosaïque</source>
        <translation>Mosaic panels</translation>
    </message>
    <message>
        <source>Ciel indisponible : %1</source>
        <translation>Sky unavailable: %1</translation>
    </message>
    <message>
        <source>Exporter les panneaux</source>
        <translation>Export the panels</translation>
    </message>
    <message>
        <source>&amp;Recentrer</source>
        <translation>&amp;Recentre</translation>
    </message>
    <message>
        <source>Molette ou + et − : zoom ; glisser ou flèches : déplacer le ciel ; glisser le cadre ou Maj+flèches : déplacer le cadre ; glisser sa poignée : le tourner</source>
        <translation>Wheel or + and −: zoom; drag or arrows: move the sky; drag the frame or Shift+arrows: move the frame; drag its handle: turn it</translation>
    </message>
    <message>
        <source>Ramener le cadre sur l&apos;objet</source>
        <translation>Bring the frame back onto the object</translation>
    </message>
    <message>
        <source>Centre du cadre : %1 %2</source>
        <translation>Frame centre: %1 %2</translation>
    </message>
    <message>
        <source>&amp;Garder les panneaux alignés</source>
        <translation>&amp;Keep the panels aligned</translation>
    </message>
    <message>
        <source>E&amp;xporter…</source>
        <translation>E&amp;xport…</translation>
    </message>
    <message>
        <source>Chaque panneau prend l&apos;angle que la grille a en son centre, pour que les images se raccordent comme sur le dessin ; sinon tous prennent celui du cadre</source>
        <translation>Each panel takes the angle the grid has at its centre, so that the images join as drawn; otherwise all take the frame&apos;s</translation>
    </message>
    <message>
        <source>Au format de la mosaïque Telescopius, que N.I.N.A. et ASIAIR importent</source>
        <translation>As a Telescopius mosaic, which N.I.N.A. and ASIAIR import</translation>
    </message>
    <message>
        <source>Un seul champ : l&apos;objet tient dans le cadre.</source>
        <translation>A single field: the object fits the frame.</translation>
    </message>
    <message>
        <source>Mosaïque de %1 × %2 panneaux, numérotés ligne par ligne depuis le haut à gauche.</source>
        <translation>Mosaic of %1 × %2 panels, numbered row by row from the top left.</translation>
    </message>
    <message>
        <source>Mosaïque de %1 × %2 panneaux : trop pour les lister (au plus %3).</source>
        <translation>Mosaic of %1 × %2 panels: too many to list (%3 at most).</translation>
    </message>
    <message>
        <source>mosaique</source>
        <translation>mosaic</translation>
    </message>
    <message>
        <source>Le champ est exporté dans « %1 ».</source>
        <translation>The field is exported to “%1”.</translation>
    </message>
    <message>
        <source>%1 panneaux exportés dans « %2 ».</source>
        <translation>%1 panels exported to “%2”.</translation>
    </message>
</context>
<context>
    <name>ImportProgressDialog</name>
    <message>
        <source>Lecture des préréglages…</source>
        <translation>Reading the presets…</translation>
    </message>
    <message>
        <source>Comparaison avec vos préréglages…</source>
        <translation>Comparing with your presets…</translation>
    </message>
    <message>
        <source>Écriture des préréglages…</source>
        <translation>Writing the presets…</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>InputMarks</name>
    <message>
        <source>« %1 » ne se lit pas comme un nombre : le séparateur décimal est « %2 ».</source>
        <translation>“%1” does not read as a number: the decimal separator is “%2”.</translation>
    </message>
    <message>
        <source>« %1 » ne se lit pas comme un nombre : les séparateurs de milliers n&apos;y sont pas admis.</source>
        <translation>“%1” does not read as a number: thousands separators are not allowed.</translation>
    </message>
    <message>
        <source>« %1 » ne se lit pas comme un nombre : le séparateur décimal « %2 » n&apos;y doit figurer qu&apos;une fois.</source>
        <translation>“%1” does not read as a number: the decimal separator “%2” may appear only once.</translation>
    </message>
    <message>
        <source>« %1 » ne se lit pas comme un nombre : il y manque des chiffres.</source>
        <translation>“%1” does not read as a number: digits are missing.</translation>
    </message>
    <message>
        <source>« %1 » ne se lit pas comme un nombre : son exposant est trop grand.</source>
        <translation>“%1” does not read as a number: its exponent is too large.</translation>
    </message>
    <message>
        <source>« %1 » ne se lit pas comme un nombre : il contient un espace.</source>
        <translation>“%1” does not read as a number: it holds a space.</translation>
    </message>
    <message>
        <source>« %1 » ne se lit pas comme un nombre : le caractère « %2 » n&apos;y a pas sa place.</source>
        <translation>“%1” does not read as a number: the character “%2” has no place in it.</translation>
    </message>
    <message>
        <source>« %1 » ne se lit pas comme un nombre : sa valeur est trop grande.</source>
        <translation>“%1” does not read as a number: its value is too large.</translation>
    </message>
    <message>
        <source>supérieure à %1</source>
        <translation>greater than %1</translation>
    </message>
    <message>
        <source>entre %1 et %2</source>
        <translation>between %1 and %2</translation>
    </message>
    <message>
        <source>un nombre entier entre %1 et %2</source>
        <translation>a whole number between %1 and %2</translation>
    </message>
    <message>
        <source>« %1 » est hors des limites : la valeur doit être %2.</source>
        <translation>“%1” is out of range: the value must be %2.</translation>
    </message>
    <message>
        <source>Erreur de saisie</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>« %1 » : le recouvrement est entre 0 et 90 %.</source>
        <translation>“%1”: the overlap lies between 0 and 90 %.</translation>
    </message>
    <message>
        <source>« %1 » ne se lit pas comme une ascension droite : de 0 h à 24 h, par exemple 00h42m44s ou 0 42 44.</source>
        <translation>“%1” does not read as a right ascension: from 0 h to 24 h, for example 00h42m44s or 0 42 44.</translation>
    </message>
    <message>
        <source>« %1 » ne se lit pas comme une déclinaison : de −90° à +90°, par exemple +41°16′ ou 41 16.</source>
        <translation>“%1” does not read as a declination: from −90° to +90°, for example +41°16′ or 41 16.</translation>
    </message>
    <message>
        <source>« %1 » : l&apos;angle de la caméra est entre −360° et 360°.</source>
        <translation>“%1”: the camera angle lies between −360° and 360°.</translation>
    </message>
</context>
<context>
    <name>LengthMarks</name>
    <message>
        <source>Texte coupé</source>
        <translation>Text cut</translation>
    </message>
    <message>
        <source>Ce champ garde au plus %1 caractères : la suite d&apos;un texte plus long est laissée de côté.</source>
        <translation>This field keeps at most %1 characters: the rest of a longer text is left out.</translation>
    </message>
</context>
<context>
    <name>MosaicFormats</name>
    <message>
        <source>Mosaïque Telescopius (N.I.N.A., ASIAIR, StellarMate, Ekos)</source>
        <translation>Telescopius mosaic (N.I.N.A., ASIAIR, StellarMate, Ekos)</translation>
    </message>
    <message>
        <source>Mosaïque de Cartes du Ciel (CCDciel)</source>
        <translation>Cartes du Ciel mosaic (CCDciel)</translation>
    </message>
    <message>
        <source>Liste du planificateur Ekos (KStars)</source>
        <translation>Ekos scheduler list (KStars)</translation>
    </message>
</context>
<context>
    <name>NightPage</name>
    <message>
        <source>Latitude :</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>Longitude :</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>Élévation :</source>
        <translation>Elevation:</translation>
    </message>
    <message>
        <source>Fuseau :</source>
        <translation>Time zone:</translation>
    </message>
    <message>
        <source>Haut. min. :</source>
        <translation>Min. altitude:</translation>
    </message>
    <message>
        <source>Horizon :</source>
        <translation>Horizon:</translation>
    </message>
    <message>
        <source>az/haut ; …</source>
        <translation>az/alt; …</translation>
    </message>
    <message>
        <source>Horizon : paires azimut/hauteur en degrés, par exemple « 0/5 ; 90/12 ; 180/8 ; 270/20 ».</source>
        <translation>Horizon: azimuth/altitude pairs in degrees, for example “0/5; 90/12; 180/8; 270/20”.</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Objet :</source>
        <translation>Object:</translation>
    </message>
    <message>
        <source>Coordonnées</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>AD J2000 :</source>
        <translation>RA J2000:</translation>
    </message>
    <message>
        <source>Déc. J2000 :</source>
        <translation>Dec. J2000:</translation>
    </message>
    <message>
        <source>Objet de la nuit</source>
        <translation>Object of the night</translation>
    </message>
    <message>
        <source>Date de la nuit</source>
        <translation>Date of the night</translation>
    </message>
    <message>
        <source>Ascension droite J2000</source>
        <translation>Right ascension J2000</translation>
    </message>
    <message>
        <source>Déclinaison J2000</source>
        <translation>Declination J2000</translation>
    </message>
    <message>
        <source>Les figures attendent les champs marqués en rouge.</source>
        <translation>The figures wait for the fields marked in red.</translation>
    </message>
    <message>
        <source>L&apos;objet de la page Cadrage, des coordonnées tapées, la Lune ou une planète</source>
        <translation>The object of the page Framing, typed coordinates, the Moon or a planet</translation>
    </message>
    <message>
        <source>Catalogue :</source>
        <translation>Catalogue:</translation>
    </message>
    <message>
        <source>Catalogue de l&apos;objet de la nuit</source>
        <translation>Catalogue of the night&apos;s object</translation>
    </message>
    <message>
        <source>Cibles de la nuit…</source>
        <translation>Tonight&apos;s targets…</translation>
    </message>
    <message>
        <source>Les objets du catalogue levés cette nuit dans le noir, qui tiennent dans le champ</source>
        <translation>The catalogue&apos;s objects up in tonight&apos;s darkness that fit the field</translation>
    </message>
    <message>
        <source>L&apos;objet de la page Cadrage n&apos;a pas de place sur le ciel : choisissez-le dans « Catalogue : » ou tapez son ascension droite et sa déclinaison.</source>
        <translation>The object of the page Framing has no place on the sky: choose it in “Catalogue:” or type its right ascension and declination.</translation>
    </message>
    <message>
        <source>Cibles de la nuit</source>
        <translation>Tonight&apos;s targets</translation>
    </message>
    <message>
        <source>Cadrage</source>
        <translation>Framing</translation>
    </message>
    <message>
        <source>Vide : le fuseau que suggère la longitude, %1.</source>
        <translation>Empty: the time zone the longitude suggests, %1.</translation>
    </message>
    <message>
        <source>Nuits sans Lune</source>
        <translation>Moonless nights</translation>
    </message>
    <message>
        <source>La liste d&apos;observation est vide : ajoutez-y des objets depuis les cibles de la nuit ou sa fenêtre.</source>
        <translation>The observing list is empty: add objects to it from tonight&apos;s targets or its window.</translation>
    </message>
    <message>
        <source>%1 %2 à %3°</source>
        <translation>%1 %2 at %3°</translation>
    </message>
    <message>
        <source>%1 sous l&apos;horizon</source>
        <translation>%1 below the horizon</translation>
    </message>
    <message>
        <source>Au plus haut dans la nuit noire : %1.</source>
        <translation>Highest in the dark night: %1.</translation>
    </message>
    <message>
        <source> Les %1 premiers objets de la liste sont sur le graphique.</source>
        <translation> The list&apos;s first %1 objects are on the chart.</translation>
    </message>
    <message>
        <source>Objets de la liste :</source>
        <translation>Objects of the list:</translation>
    </message>
    <message>
        <source>Liste d&apos;observation</source>
        <translation>Observing list</translation>
    </message>
    <message>
        <source>Liste…</source>
        <translation>List…</translation>
    </message>
    <message>
        <source>Ouvrir la liste d&apos;observation</source>
        <translation>Open the observing list</translation>
    </message>
    <message>
        <source>%1 objet sur la liste</source>
        <translation>%1 object on the list</translation>
    </message>
    <message>
        <source>%1 objets sur la liste</source>
        <translation>%1 objects on the list</translation>
    </message>
    <message>
        <source>Ne peut lire %1 : %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Importer un fichier d&apos;horizon…</source>
        <translation>Import a horizon file…</translation>
    </message>
    <message>
        <source>Importer un horizon</source>
        <translation>Import a horizon</translation>
    </message>
    <message>
        <source>Horizons (*.hrz *.txt);;Tous les fichiers (*)</source>
        <translation>Horizons (*.hrz *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Horizon</source>
        <translation>Horizon</translation>
    </message>
</context>
<context>
    <name>NightWindow</name>
    <message>
        <source>Nuit</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Nuits sans Lune</source>
        <translation>Moonless nights</translation>
    </message>
    <message>
        <source>Compter dans l&apos;année les heures de nuit noire où la Lune est aussi couchée</source>
        <translation>Count over the year the hours of darkness with the Moon set as well</translation>
    </message>
</context>
<context>
    <name>ObservingListWindow</name>
    <message>
        <source>Objets&#xa0;:</source>
        <translation>Objects:</translation>
    </message>
    <message>
        <source>Ce fichier n&apos;est pas une liste d&apos;objets : sa première ligne ne nomme pas les colonnes name, ra_hours et dec_degrees.</source>
        <translation>This file is no list of objects: its first line does not name the columns name, ra_hours and dec_degrees.</translation>
    </message>
    <message>
        <source>Ajouter l&apos;objet de Cadrage</source>
        <translation>Add the Framing object</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Voir sur le graphique</source>
        <translation>Show on the chart</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Liste d&apos;observation</source>
        <translation>Observing list</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>AD J2000</source>
        <translation>RA J2000</translation>
    </message>
    <message>
        <source>Déc. J2000</source>
        <translation>Dec. J2000</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Mag.</source>
        <translation>Mag.</translation>
    </message>
    <message>
        <source>Heures</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Méridien</source>
        <translation>Meridian</translation>
    </message>
    <message>
        <source>Objets de la liste d&apos;observation</source>
        <translation>Objects of the observing list</translation>
    </message>
    <message>
        <source>La liste est pleine : elle garde %1 objets au plus.</source>
        <translation>The list is full: it keeps %1 objects at most.</translation>
    </message>
    <message>
        <source>La liste est vide : ajoutez-y l&apos;objet de Cadrage, ou des cibles de la nuit (« Ajouter à la liste »).</source>
        <translation>The list is empty: add the Framing object to it, or tonight&apos;s targets (“Add to the list”).</translation>
    </message>
    <message>
        <source>%1 objet.</source>
        <translation>%1 object.</translation>
    </message>
    <message>
        <source>%1 objets.</source>
        <translation>%1 objects.</translation>
    </message>
    <message>
        <source>Ne peut écrire dans %1 : %2</source>
        <translation>Cannot write to %1: %2</translation>
    </message>
    <message>
        <source>Ne peut lire %1 : %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 est trop grand pour une liste d&apos;objets.</source>
        <translation>%1 is too large for a list of objects.</translation>
    </message>
    <message>
        <source>%1 objet ajouté à la liste.</source>
        <translation>%1 object added to the list.</translation>
    </message>
    <message>
        <source>%1 objets ajoutés à la liste.</source>
        <translation>%1 objects added to the list.</translation>
    </message>
    <message>
        <source>Une ligne sans nom ni place lisibles laissée de côté.</source>
        <translation>One line without a readable name and place left aside.</translation>
    </message>
    <message>
        <source>%1 lignes sans nom ni place lisibles laissées de côté.</source>
        <translation>%1 lines without a readable name and place left aside.</translation>
    </message>
    <message>
        <source>Liste CSV (*.csv)</source>
        <translation>CSV list (*.csv)</translation>
    </message>
    <message>
        <source>Liste de Cartes du Ciel (*.txt)</source>
        <translation>Cartes du Ciel list (*.txt)</translation>
    </message>
    <message>
        <source>Liste de Stellarium (*.sol)</source>
        <translation>Stellarium list (*.sol)</translation>
    </message>
    <message>
        <source>Exporter la liste</source>
        <translation>Export the list</translation>
    </message>
    <message>
        <source>Liste écrite dans %1.</source>
        <translation>List written to %1.</translation>
    </message>
    <message>
        <source>Importer une liste</source>
        <translation>Import a list</translation>
    </message>
</context>
<context>
    <name>PanelTableModel</name>
    <message>
        <source>Panneau</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Ascension droite</source>
        <translation>Right ascension</translation>
    </message>
    <message>
        <source>Déclinaison</source>
        <translation>Declination</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
</context>
<context>
    <name>PresetExchange</name>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source> et %1 autre</source>
        <translation> and %1 other</translation>
    </message>
    <message>
        <source> et %1 autres</source>
        <translation> and %1 others</translation>
    </message>
    <message>
        <source>télescopes</source>
        <translation>telescopes</translation>
    </message>
    <message>
        <source>télescope</source>
        <translation>telescope</translation>
    </message>
    <message>
        <source>capteurs</source>
        <translation>sensors</translation>
    </message>
    <message>
        <source>capteur</source>
        <translation>sensor</translation>
    </message>
    <message>
        <source>objets</source>
        <translation>objects</translation>
    </message>
    <message>
        <source>objet</source>
        <translation>object</translation>
    </message>
    <message>
        <source>vistaplan-prereglages.ini</source>
        <translation>vistaplan-presets.ini</translation>
    </message>
    <message>
        <source>vistaplan-telescopes.ini</source>
        <translation>vistaplan-telescopes.ini</translation>
    </message>
    <message>
        <source>vistaplan-capteurs.ini</source>
        <translation>vistaplan-sensors.ini</translation>
    </message>
    <message>
        <source>vistaplan-objets.ini</source>
        <translation>vistaplan-objects.ini</translation>
    </message>
    <message>
        <source>%1 «&#xa0;%2&#xa0;»</source>
        <translation>%1 “%2”</translation>
    </message>
    <message>
        <source>déjà là avec les mêmes valeurs</source>
        <translation>already there with the same values</translation>
    </message>
    <message>
        <source>ignorés à votre demande</source>
        <translation>skipped as you asked</translation>
    </message>
    <message>
        <source>section sans aucune valeur de son type</source>
        <translation>section without any value of its kind</translation>
    </message>
    <message>
        <source>nom ou valeur illisible (caractère de contrôle)</source>
        <translation>unreadable name or value (control character)</translation>
    </message>
    <message>
        <source>nom ou valeur de 1023 caractères ou plus</source>
        <translation>name or value of 1023 characters or more</translation>
    </message>
    <message>
        <source>dimensions manquantes ou illisibles</source>
        <translation>missing or unreadable dimensions</translation>
    </message>
    <message>
        <source>Importation de «&#xa0;%1&#xa0;» :</source>
        <translation>Import of “%1”:</translation>
    </message>
    <message>
        <source>%1 préréglage ajouté</source>
        <translation>%1 preset added</translation>
    </message>
    <message>
        <source>%1 préréglages ajoutés</source>
        <translation>%1 presets added</translation>
    </message>
    <message>
        <source> (sous un nouveau nom : %1)</source>
        <translation> (under a new name: %1)</translation>
    </message>
    <message>
        <source>%1 remplacé</source>
        <translation>%1 replaced</translation>
    </message>
    <message>
        <source>%1 remplacés</source>
        <translation>%1 replaced</translation>
    </message>
    <message>
        <source>%1 ignoré</source>
        <translation>%1 skipped</translation>
    </message>
    <message>
        <source>%1 ignorés</source>
        <translation>%1 skipped</translation>
    </message>
    <message>
        <source>%1 nouveau préréglage laissé de côté : une importation en ajoute au plus %2</source>
        <translation>%1 new preset left out: one import adds at most %2</translation>
    </message>
    <message>
        <source>%1 nouveaux préréglages laissés de côté : une importation en ajoute au plus %2</source>
        <translation>%1 new presets left out: one import adds at most %2</translation>
    </message>
    <message>
        <source>aucun</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Valeur saisie</source>
        <translation>Entered value</translation>
    </message>
    <message>
        <source>Vous avez déjà un télescope «&#xa0;%1&#xa0;» avec d&apos;autres valeurs. Que faire du télescope importé ?</source>
        <translation>You already have a telescope “%1” with other values. What should be done with the imported telescope?</translation>
    </message>
    <message>
        <source>Vous avez déjà un capteur «&#xa0;%1&#xa0;» avec d&apos;autres valeurs. Que faire du capteur importé ?</source>
        <translation>You already have a sensor “%1” with other values. What should be done with the imported sensor?</translation>
    </message>
    <message>
        <source>Vous avez déjà un objet «&#xa0;%1&#xa0;» avec d&apos;autres valeurs. Que faire de l&apos;objet importé ?</source>
        <translation>You already have an object “%1” with other values. What should be done with the imported object?</translation>
    </message>
    <message>
        <source>Vous avez déjà %1 avec d&apos;autres valeurs. Que faire de celui qui est importé ?</source>
        <translation>You already have %1 with other values. What should be done with the imported one?</translation>
    </message>
    <message>
        <source>%1 : %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1 : %2 → %3 : %4</source>
        <translation>%1: %2 → %3: %4</translation>
    </message>
    <message>
        <source>ignoré à votre demande</source>
        <translation>skipped as you asked</translation>
    </message>
    <message>
        <source>    – %1 : %2</source>
        <translation>    – %1: %2</translation>
    </message>
    <message>
        <source>sites</source>
        <translation>sites</translation>
    </message>
    <message>
        <source>site</source>
        <translation>site</translation>
    </message>
    <message>
        <source>vistaplan-sites.ini</source>
        <translation>vistaplan-sites.ini</translation>
    </message>
    <message>
        <source>Vous avez déjà un site «&#xa0;%1&#xa0;» avec d&apos;autres valeurs. Que faire du site importé ?</source>
        <translation>You already have a site “%1” with other values. What should be done with the imported site?</translation>
    </message>
    <message>
        <source>Diaphragme de champ</source>
        <translation>Field stop</translation>
    </message>
    <message>
        <source>inconnu</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>oculaires</source>
        <translation>eyepieces</translation>
    </message>
    <message>
        <source>oculaire</source>
        <translation>eyepiece</translation>
    </message>
    <message>
        <source>vistaplan-oculaires.ini</source>
        <translation>vistaplan-eyepieces.ini</translation>
    </message>
    <message>
        <source>jumelles, qui ne sont pas un oculaire</source>
        <translation>binoculars, which are not an eyepiece</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Vous avez déjà un oculaire «&#xa0;%1&#xa0;» avec d&apos;autres valeurs. Que faire de l&apos;oculaire importé ?</source>
        <translation>You already have an eyepiece “%1” with other values. What should be done with the imported eyepiece?</translation>
    </message>
    <message>
        <source>non importée, Barlow ou réducteur sans liste ici (son facteur se saisit dans «&#xa0;Barlow/réducteur&#xa0;»)</source>
        <translation>not imported, a Barlow or reducer with no list here (type its factor in “Barlow/reducer”)</translation>
    </message>
    <message>
        <source>non importées, Barlows ou réducteurs sans liste ici (leur facteur se saisit dans «&#xa0;Barlow/réducteur&#xa0;»)</source>
        <translation>not imported, Barlows or reducers with no list here (type their factor in “Barlow/reducer”)</translation>
    </message>
    <message>
        <source>Vous avez déjà une liste «&#xa0;%1&#xa0;» avec d&apos;autres objets. Que faire de la liste importée&#xa0;?</source>
        <translation>You already have a list “%1” with other objects. What should be done with the imported list?</translation>
    </message>
    <message>
        <source>listes d&apos;observation</source>
        <translation>observing lists</translation>
    </message>
    <message>
        <source>liste d&apos;observation</source>
        <translation>observing list</translation>
    </message>
    <message>
        <source>vistaplan-listes.ini</source>
        <translation>vistaplan-lists.ini</translation>
    </message>
</context>
<context>
    <name>PresetExchangeUi</name>
    <message>
        <source>Exporter les préréglages</source>
        <translation>Export the presets</translation>
    </message>
    <message>
        <source>Préréglages (*.ini);;Tous les fichiers (*)</source>
        <translation>Presets (*.ini);;All files (*)</translation>
    </message>
    <message>
        <source>Importer des préréglages</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>Préréglages et fichiers d&apos;oculaires (*.ini);;Tous les fichiers (*)</source>
        <translation>Presets and ocular files (*.ini);;All files (*)</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Ajouter les exemples</source>
        <translation>Add the examples</translation>
    </message>
    <message>
        <source>Aucun préréglage à exporter : enregistrez d&apos;abord un télescope, un capteur ou un objet.</source>
        <translation>No preset to export: save a telescope, a sensor or an object first.</translation>
    </message>
    <message>
        <source>%1 préréglage exporté dans «&#xa0;%2&#xa0;».</source>
        <translation>%1 preset exported to “%2”.</translation>
    </message>
    <message>
        <source>%1 préréglages exportés dans «&#xa0;%2&#xa0;».</source>
        <translation>%1 presets exported to “%2”.</translation>
    </message>
    <message>
        <source>Ajout des exemples :</source>
        <translation>Adding the examples:</translation>
    </message>
    <message>
        <source>Vos listes de préréglages sont vides. Voulez-vous y ajouter des exemples : des télescopes et des capteurs courants, le Soleil, la Lune, les planètes et des objets du ciel profond ?</source>
        <translation>Your preset lists are empty. Do you want to add examples to them: common telescopes and sensors, the Sun, the Moon, the planets and deep-sky objects?</translation>
    </message>
    <message>
        <source>Non merci</source>
        <translation>No, thanks</translation>
    </message>
    <message>
        <source>Les exemples ne sont pas installés : le fichier %1 est introuvable. Il est cherché dans : %2.</source>
        <translation>The examples are not installed: the file %1 cannot be found. It is looked for in: %2.</translation>
    </message>
    <message>
        <source>Importation de «&#xa0;%1&#xa0;»…</source>
        <translation>Importing “%1”…</translation>
    </message>
    <message>
        <source>Ajout des exemples…</source>
        <translation>Adding the examples…</translation>
    </message>
</context>
<context>
    <name>Sky</name>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>catalogue introuvable ou illisible : %1</source>
        <translation>catalogue missing or unreadable: %1</translation>
    </message>
    <message>
        <source>catalogue trop grand pour être le nôtre : %1</source>
        <translation>catalogue too large to be ours: %1</translation>
    </message>
    <message>
        <source>catalogue %1 : %2</source>
        <translation>catalogue %1: %2</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier de catalogue</source>
        <translation>not a catalogue file</translation>
    </message>
    <message>
        <source>fichier tronqué</source>
        <translation>truncated file</translation>
    </message>
    <message>
        <source>ligne %1 illisible</source>
        <translation>line %1 unreadable</translation>
    </message>
    <message>
        <source>aucun objet</source>
        <translation>no object</translation>
    </message>
    <message>
        <source>fichier d&apos;étoiles introuvable ou illisible : %1</source>
        <translation>star file missing or unreadable: %1</translation>
    </message>
    <message>
        <source>fichier d&apos;étoiles trop grand pour être le nôtre : %1</source>
        <translation>star file too large to be ours: %1</translation>
    </message>
    <message>
        <source>fichier d&apos;étoiles %1 : %2</source>
        <translation>star file %1: %2</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier d&apos;étoiles</source>
        <translation>not a star file</translation>
    </message>
    <message>
        <source>fichier tronqué ou abîmé</source>
        <translation>truncated or damaged file</translation>
    </message>
    <message>
        <source>étoile %1 hors du ciel</source>
        <translation>star %1 off the sky</translation>
    </message>
    <message>
        <source>catalogue %1 introuvable, cherché dans : %2</source>
        <translation>catalogue %1 not found, looked for in: %2</translation>
    </message>
    <message>
        <source>fichier d&apos;étoiles %1 introuvable, cherché dans : %2</source>
        <translation>star file %1 not found, looked for in: %2</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source> (Build </source>
        <translation> (Build </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Vistaplan</source>
        <translation>Vistaplan</translation>
    </message>
    <message>
        <source>Téléscope</source>
        <translation>Telescope</translation>
    </message>
    <message>
        <source>Paramètres :</source>
        <translation>Presets:</translation>
    </message>
    <message>
        <source>Paramètres : téléscope</source>
        <translation>Presets: telescope</translation>
    </message>
    <message>
        <source>Supprimer le téléscope</source>
        <translation>Delete the telescope</translation>
    </message>
    <message>
        <source>Enregistrer le téléscope</source>
        <translation>Save the telescope</translation>
    </message>
    <message>
        <source>Diamètre (D) :</source>
        <translation>Aperture (D):</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Longueur focale (F)</source>
        <translation>Focal length (F)</translation>
    </message>
    <message>
        <source>Pouvoir séparateur :</source>
        <translation>Resolving power:</translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>Rapport F/D :</source>
        <translation>Focal ratio F/D:</translation>
    </message>
    <message>
        <source>Focale de l&apos;occulaire :</source>
        <translation>Eyepiece focal length:</translation>
    </message>
    <message>
        <source>Grossissement :</source>
        <translation>Magnification:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Grossissement min. :</source>
        <translation>Min. magnification:</translation>
    </message>
    <message>
        <source>Grossissement moyen :</source>
        <translation>Medium magnification:</translation>
    </message>
    <message>
        <source>Grossissement max. :</source>
        <translation>Max. magnification:</translation>
    </message>
    <message>
        <source>Capteur CCD</source>
        <translation>CCD sensor</translation>
    </message>
    <message>
        <source>Paramètres : capteur CCD</source>
        <translation>Presets: CCD sensor</translation>
    </message>
    <message>
        <source>Supprimer le capteur</source>
        <translation>Delete the sensor</translation>
    </message>
    <message>
        <source>Enregistrer le capteur</source>
        <translation>Save the sensor</translation>
    </message>
    <message>
        <source>Taille de la cellule (H) :</source>
        <translation>Cell size (H):</translation>
    </message>
    <message>
        <source>µm</source>
        <translation>µm</translation>
    </message>
    <message>
        <source>Taille de la cellule (V) :</source>
        <translation>Cell size (V):</translation>
    </message>
    <message>
        <source>Nombre de cellules (H) :</source>
        <translation>Cell count (H):</translation>
    </message>
    <message>
        <source>Nombre de cellules (V) :</source>
        <translation>Cell count (V):</translation>
    </message>
    <message>
        <source>Champ au foyer (H) :</source>
        <translation>Field at focus (H):</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Champ au foyer (V) :</source>
        <translation>Field at focus (V):</translation>
    </message>
    <message>
        <source>Format de capture (H) :</source>
        <translation>Capture format (H):</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Format de capture (V) :</source>
        <translation>Capture format (V):</translation>
    </message>
    <message>
        <source>Champ par pixels (H) :</source>
        <translation>Field per pixel (H):</translation>
    </message>
    <message>
        <source>Champ par pixels (V) :</source>
        <translation>Field per pixel (V):</translation>
    </message>
    <message>
        <source>Capture d&apos;image</source>
        <translation>Image capture</translation>
    </message>
    <message>
        <source>Mesure d&apos;un objet :</source>
        <translation>Object measurement:</translation>
    </message>
    <message>
        <source>Supprimer l&apos;objet</source>
        <translation>Delete the object</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;objet</source>
        <translation>Save the object</translation>
    </message>
    <message>
        <source>Dimension visuelle :</source>
        <translation>Apparent size:</translation>
    </message>
    <message>
        <source>Diamètre :</source>
        <translation>Diameter:</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Dimension image :</source>
        <translation>Image size:</translation>
    </message>
    <message>
        <source>Résolution :</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>km/pixels</source>
        <translation>km/pixel</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Object type</translation>
    </message>
    <message>
        <source>Distance :</source>
        <translation>Distance:</translation>
    </message>
    <message>
        <source>ua</source>
        <translation>AU</translation>
    </message>
    <message>
        <source>About </source>
        <translation>About </translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Planètaire</source>
        <translation>Planetary</translation>
    </message>
    <message>
        <source>Ciel profond</source>
        <translation>Deep sky</translation>
    </message>
    <message>
        <source>a-l</source>
        <translation>ly</translation>
    </message>
    <message>
        <source>a-l/pixels</source>
        <translation>ly/pixel</translation>
    </message>
    <message>
        <source>Dimension :</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Cadrage</source>
        <translation>Framing</translation>
    </message>
    <message>
        <source>Les chiffres de ce panneau sont à la focale propre du télescope, sans Barlow ni réducteur, en pixels sans binning.</source>
        <translation>The figures of this panel are at the telescope&apos;s own focal length, without Barlow or reducer, in pixels without binning.</translation>
    </message>
    <message>
        <source>Nuit</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Site :</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Site d&apos;observation</source>
        <translation>Observing site</translation>
    </message>
    <message>
        <source>Supprimer le site</source>
        <translation>Delete the site</translation>
    </message>
    <message>
        <source>Enregistrer le site</source>
        <translation>Save the site</translation>
    </message>
    <message>
        <source>Oculaire :</source>
        <translation>Eyepiece:</translation>
    </message>
    <message>
        <source>Oculaire</source>
        <translation>Eyepiece</translation>
    </message>
    <message>
        <source>Supprimer l&apos;oculaire</source>
        <translation>Delete the eyepiece</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;oculaire</source>
        <translation>Save the eyepiece</translation>
    </message>
    <message>
        <source>Liste :</source>
        <translation>List:</translation>
    </message>
    <message>
        <source>Liste d&apos;observation</source>
        <translation>Observing list</translation>
    </message>
    <message>
        <source>Supprimer la liste</source>
        <translation>Delete the list</translation>
    </message>
    <message>
        <source>Enregistrer la liste</source>
        <translation>Save the list</translation>
    </message>
</context>
<context>
    <name>TargetListModel</name>
    <message>
        <source>Galaxie</source>
        <translation>Galaxy</translation>
    </message>
    <message>
        <source>Amas ouvert</source>
        <translation>Open cluster</translation>
    </message>
    <message>
        <source>Amas globulaire</source>
        <translation>Globular cluster</translation>
    </message>
    <message>
        <source>Nébuleuse</source>
        <translation>Nebula</translation>
    </message>
    <message>
        <source>Nébuleuse planétaire</source>
        <translation>Planetary nebula</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>tient</source>
        <translation>fits</translation>
    </message>
    <message>
        <source>en diagonale</source>
        <translation>across the diagonal</translation>
    </message>
    <message>
        <source>en tournant de %1°</source>
        <translation>turned by %1°</translation>
    </message>
    <message>
        <source>mosaïque %1 × %2</source>
        <translation>mosaic %1 × %2</translation>
    </message>
    <message>
        <source>%1 h %2</source>
        <translation>%1 h %2</translation>
    </message>
    <message>
        <source>%1′ × %2′</source>
        <translation>%1′ × %2′</translation>
    </message>
    <message>
        <source>%1′</source>
        <translation>%1′</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Mag.</source>
        <translation>Mag.</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Petit côté</source>
        <translation>Short side</translation>
    </message>
    <message>
        <source>Cadrage</source>
        <translation>Framing</translation>
    </message>
    <message>
        <source>Heures</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>de jour</source>
        <translation>in daylight</translation>
    </message>
    <message>
        <source>Sa plus grande hauteur pendant la nuit noire</source>
        <translation>Its highest altitude during the dark night</translation>
    </message>
    <message>
        <source>Son passage au méridien dans la nuit noire, où une monture équatoriale se retourne</source>
        <translation>Its meridian crossing in the dark night, where an equatorial mount flips</translation>
    </message>
    <message>
        <source>Sa distance à la Lune au milieu de la nuit noire</source>
        <translation>Its distance from the Moon in the middle of the dark night</translation>
    </message>
    <message>
        <source>Haut. max.</source>
        <translation>Max. alt.</translation>
    </message>
    <message>
        <source>Méridien</source>
        <translation>Meridian</translation>
    </message>
    <message>
        <source>Lune</source>
        <translation>Moon</translation>
    </message>
</context>
<context>
    <name>TargetsWindow</name>
    <message>
        <source>Arrêter</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Charger dans Cadrage</source>
        <translation>Load into Framing</translation>
    </message>
    <message>
        <source>Cibles de la nuit</source>
        <translation>Tonight&apos;s targets</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>toutes</source>
        <translation>any</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Heures dans la nuit</source>
        <translation>Hours in the night</translation>
    </message>
    <message>
        <source>Taille dans le champ</source>
        <translation>Size in the field</translation>
    </message>
    <message>
        <source>Levé au moins :</source>
        <translation>Up at least:</translation>
    </message>
    <message>
        <source>Petit côté rempli :</source>
        <translation>Short side filled:</translation>
    </message>
    <message>
        <source>Panneaux au plus :</source>
        <translation>Panels at most:</translation>
    </message>
    <message>
        <source>Magnitude jusqu&apos;à :</source>
        <translation>Magnitude down to:</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Trier par :</source>
        <translation>Sort by:</translation>
    </message>
    <message>
        <source>Avancement de la recherche des cibles</source>
        <translation>Progress of the search for targets</translation>
    </message>
    <message>
        <source>Le lieu ou la date de la page Nuit ne se lisent pas : les champs marqués en rouge disent pourquoi.</source>
        <translation>The site or the date of the page Night does not read: the fields marked in red say why.</translation>
    </message>
    <message>
        <source>Le champ du capteur n&apos;est pas connu : il vient du télescope et du capteur des autres pages.</source>
        <translation>The sensor&apos;s field is not known: it comes from the telescope and the sensor of the other pages.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pu être lu : %1</source>
        <translation>The catalogue could not be read: %1</translation>
    </message>
    <message>
        <source>Recherche des cibles…</source>
        <translation>Looking for targets…</translation>
    </message>
    <message>
        <source>Recherche arrêtée : changez un critère pour la relancer.</source>
        <translation>Search stopped: change a criterion to start it again.</translation>
    </message>
    <message>
        <source>Pas de nuit astronomique cette nuit-là : aucune cible.</source>
        <translation>No astronomical night that night: no target.</translation>
    </message>
    <message>
        <source>Aucun objet ne répond aux critères cette nuit.</source>
        <translation>No object meets the criteria tonight.</translation>
    </message>
    <message>
        <source>%1 objet, pour %2 de nuit noire.</source>
        <translation>%1 object, for %2 of dark night.</translation>
    </message>
    <message>
        <source>%1 objets, pour %2 de nuit noire.</source>
        <translation>%1 objects, for %2 of dark night.</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>peu importe</source>
        <translation>any</translation>
    </message>
    <message>
        <source>Loin de la Lune :</source>
        <translation>Away from the Moon:</translation>
    </message>
    <message>
        <source>Ajouter à la liste</source>
        <translation>Add to the list</translation>
    </message>
    <message>
        <source>Met les objets choisis (Maj ou Ctrl pour plusieurs, Ctrl+A pour tous) sur la liste d&apos;observation</source>
        <translation>Puts the chosen objects (Shift or Ctrl for several, Ctrl+A for all) on the observing list</translation>
    </message>
    <message>
        <source>1 objet ajouté à la liste d&apos;observation</source>
        <translation>1 object added to the observing list</translation>
    </message>
    <message>
        <source>%1 objets ajoutés à la liste d&apos;observation</source>
        <translation>%1 objects added to the observing list</translation>
    </message>
    <message>
        <source>%1, %2 déjà dessus ou au-delà de sa taille.</source>
        <translation>%1, %2 already on it or beyond its size.</translation>
    </message>
</context>
<context>
    <name>YearStripView</name>
    <message>
        <source>Heures utiles de chaque nuit de l&apos;année</source>
        <translation>Useful hours of each night of the year</translation>
    </message>
    <message>
        <source>L&apos;objet n&apos;est jamais haut dans la nuit noire cette année.</source>
        <translation>The object is never high in the dark night this year.</translation>
    </message>
    <message>
        <source>Meilleur mois : %1.</source>
        <translation>Best month: %1.</translation>
    </message>
    <message>
        <source>%1 (%2 h)</source>
        <translation>%1 (%2 h)</translation>
    </message>
    <message>
        <source>Meilleures nuits sans Lune : %1.</source>
        <translation>Best moonless nights: %1.</translation>
    </message>
    <message>
        <source>Meilleures nuits : %1.</source>
        <translation>Best nights: %1.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
</context>
<context>
    <name>accessibility</name>
    <message>
        <source>secondes d&apos;arc</source>
        <translation>arcseconds</translation>
    </message>
    <message>
        <source>degrés</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>secondes d&apos;arc par pixel</source>
        <translation>arcseconds per pixel</translation>
    </message>
    <message>
        <source>fois</source>
        <translation>times</translation>
    </message>
</context>
<context>
    <name>night</name>
    <message>
        <source>pas cette nuit</source>
        <translation>not this night</translation>
    </message>
    <message>
        <source>Date hors de la période calculable (1900 à 2100).</source>
        <translation>Date outside the computable period (1900 to 2100).</translation>
    </message>
    <message>
        <source>Soleil de minuit : le Soleil ne se couche pas.</source>
        <translation>Midnight sun: the Sun does not set.</translation>
    </message>
    <message>
        <source>Nuit polaire : le Soleil ne se lève pas.</source>
        <translation>Polar night: the Sun does not rise.</translation>
    </message>
    <message>
        <source>Coucher du Soleil %1, lever %2.</source>
        <translation>Sunset %1, sunrise %2.</translation>
    </message>
    <message>
        <source>Pas de nuit astronomique : le Soleil reste au-dessus de −18°.</source>
        <translation>No astronomical darkness: the Sun stays above −18°.</translation>
    </message>
    <message>
        <source>Nuit astronomique d&apos;un bout à l&apos;autre.</source>
        <translation>Astronomical darkness from end to end.</translation>
    </message>
    <message>
        <source>Nuit astronomique de %1 à %2.</source>
        <translation>Astronomical darkness from %1 to %2.</translation>
    </message>
    <message>
        <source>Objet circumpolaire, %1.</source>
        <translation>Circumpolar object, %1.</translation>
    </message>
    <message>
        <source>L&apos;objet ne se lève pas à cette latitude.</source>
        <translation>The object never rises at this latitude.</translation>
    </message>
    <message>
        <source>Objet : lever %1, %2, coucher %3.</source>
        <translation>Object: rise %1, %2, set %3.</translation>
    </message>
    <message>
        <source>Aucune heure de nuit noire.</source>
        <translation>No hour of dark night.</translation>
    </message>
    <message>
        <source>%1 h au-dessus de %2° en nuit noire</source>
        <translation>%1 h above %2° in dark night</translation>
    </message>
    <message>
        <source>, %1 h au-dessus de l&apos;horizon</source>
        <translation>, %1 h above the horizon</translation>
    </message>
    <message>
        <source>levée toute la nuit</source>
        <translation>up all night</translation>
    </message>
    <message>
        <source>couchée toute la nuit</source>
        <translation>down all night</translation>
    </message>
    <message>
        <source>lever %1, coucher %2</source>
        <translation>rise %1, set %2</translation>
    </message>
    <message>
        <source>%1, %2, à %3° de l&apos;objet.</source>
        <translation>%1, %2, %3° from the object.</translation>
    </message>
    <message>
        <source>Valeur manquante.</source>
        <translation>Missing value.</translation>
    </message>
    <message>
        <source>« %1 » ne se lit pas comme un angle (par exemple 2,35 ou 2°21′).</source>
        <translation>“%1” does not read as an angle (for example 2.35 or 2°21′).</translation>
    </message>
    <message>
        <source>%1° est hors des limites (de −%2° à %2°).</source>
        <translation>%1° is out of bounds (−%2° to %2°).</translation>
    </message>
    <message>
        <source>Une ascension droite va de 0 h à 24 h.</source>
        <translation>A right ascension runs from 0 h to 24 h.</translation>
    </message>
    <message>
        <source>Fuseau horaire inconnu : « %1 » (par exemple Europe/Paris).</source>
        <translation>Unknown time zone: “%1” (for example Europe/Paris).</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une paire azimut/hauteur (par exemple 90/12).</source>
        <translation>“%1” is not an azimuth/altitude pair (for example 90/12).</translation>
    </message>
    <message>
        <source>« %1 » ne se lit pas comme une élévation en mètres (par exemple 1030 ou 1 030 m).</source>
        <translation>“%1” does not read as an elevation in metres (for example 1030 or 1 030 m).</translation>
    </message>
    <message>
        <source>%1 m est hors des limites (de %2 m à %3 m).</source>
        <translation>%1 m is out of range (%2 m to %3 m).</translation>
    </message>
    <message>
        <source>Le fuseau %1 est à %2 h de celui de la longitude (%3) : est-ce bien celui du lieu ?</source>
        <translation>The time zone %1 is %2 h from the longitude&apos;s (%3): is it really the site&apos;s?</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>O</source>
        <translation>W</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NW</translation>
    </message>
    <message>
        <source>pas de passage au méridien cette nuit</source>
        <translation>no meridian crossing this night</translation>
    </message>
    <message>
        <source>méridien %1 à %2°, de jour</source>
        <translation>meridian %1 at %2°, in daylight</translation>
    </message>
    <message>
        <source>méridien %1 à %2°</source>
        <translation>meridian %1 at %2°</translation>
    </message>
    <message>
        <source>%1° (%2)</source>
        <translation>%1° (%2)</translation>
    </message>
    <message>
        <source>Se lève à l&apos;azimut %1, se couche à %2.</source>
        <translation>Rises at azimuth %1, sets at %2.</translation>
    </message>
    <message>
        <source>Se lève à l&apos;azimut %1.</source>
        <translation>Rises at azimuth %1.</translation>
    </message>
    <message>
        <source>Se couche à l&apos;azimut %1.</source>
        <translation>Sets at azimuth %1.</translation>
    </message>
    <message>
        <source>Au méridien à %1 : une monture équatoriale s&apos;y retourne.</source>
        <translation>On the meridian at %1: an equatorial mount flips there.</translation>
    </message>
    <message>
        <source>L&apos;objet reste sous l&apos;horizon pendant la nuit noire.</source>
        <translation>The object stays below the horizon during the dark night.</translation>
    </message>
    <message>
        <source>Au plus haut dans la nuit noire : %1 à %2°, dès qu&apos;elle commence.</source>
        <translation>Highest in the dark night: %1 at %2°, as soon as it begins.</translation>
    </message>
    <message>
        <source>Au plus haut dans la nuit noire : %1 à %2°, quand elle finit.</source>
        <translation>Highest in the dark night: %1 at %2°, as it ends.</translation>
    </message>
    <message>
        <source>Au plus haut dans la nuit noire : %1 à %2°.</source>
        <translation>Highest in the dark night: %1 at %2°.</translation>
    </message>
    <message>
        <source>, dont %1 h sans Lune</source>
        <translation>, %1 h of them without the Moon</translation>
    </message>
    <message>
        <source>Lune croissante éclairée à %1 %</source>
        <translation>Waxing Moon, %1 % lit</translation>
    </message>
    <message>
        <source>Lune décroissante éclairée à %1 %</source>
        <translation>Waning Moon, %1 % lit</translation>
    </message>
    <message>
        <source>à %1° de haut et %2° de l&apos;objet</source>
        <translation>%1° high and %2° from the object</translation>
    </message>
    <message>
        <source> Nuit sans Lune : %1 h.</source>
        <translation> Moonless dark night: %1 h.</translation>
    </message>
    <message>
        <source>La Lune au début de la nuit %1, au plus haut de l&apos;objet %2, à la fin %3.</source>
        <translation>The Moon at the night&apos;s start %1, at the object&apos;s highest %2, at its end %3.</translation>
    </message>
    <message>
        <source>%1, à %2° de l&apos;objet.</source>
        <translation>%1, %2° from the object.</translation>
    </message>
    <message>
        <source>Ce fichier est trop grand pour un horizon.</source>
        <translation>This file is too large for a horizon.</translation>
    </message>
    <message>
        <source>Ce fichier n&apos;est pas un texte : ce n&apos;est pas un horizon.</source>
        <translation>This file is no text: it is no horizon.</translation>
    </message>
    <message>
        <source>La ligne %1 n&apos;est pas une paire azimut hauteur en degrés : « %2 ».</source>
        <translation>Line %1 is no pair of azimuth and altitude in degrees: “%2”.</translation>
    </message>
    <message>
        <source>Ce fichier ne contient aucun point d&apos;horizon.</source>
        <translation>This file holds no point of a horizon.</translation>
    </message>
    <message>
        <source>Le profil remplit les %1 caractères que le champ garde : la suite d&apos;un profil plus long est laissée de côté. Donnez moins de points.</source>
        <translation>The profile fills the %1 characters the field keeps: the rest of a longer profile is left out. Give fewer points.</translation>
    </message>
    <message>
        <source>Ses %1 points passent les %2 caractères que le champ Horizon garde. Donnez-en moins : un point par dixième de degré suffit.</source>
        <translation>Its %1 points run past the %2 characters the field Horizon keeps. Give fewer: a point every tenth of a degree is enough.</translation>
    </message>
</context>
<context>
    <name>presets::Export</name>
    <message>
        <source>%1 est le fichier de réglages de Vistaplan : choisissez un autre fichier pour l&apos;exportation.</source>
        <translation>%1 is Vistaplan&apos;s settings file: choose another file for the export.</translation>
    </message>
    <message>
        <source>Le fichier %1 est en lecture seule : l&apos;exportation ne le remplace pas. Choisissez un autre fichier.</source>
        <translation>%1 is read-only: the export does not replace it. Choose another file.</translation>
    </message>
</context>
<context>
    <name>presets::Import</name>
    <message>
        <source>Le fichier de réglages %1 est en lecture seule : rien n&apos;a été importé.</source>
        <translation>The settings file %1 is read-only: nothing was imported.</translation>
    </message>
</context>
<context>
    <name>presets::ImportSource</name>
    <message>
        <source>Le fichier %1 n&apos;existe pas.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un fichier.</source>
        <translation>%1 is not a file.</translation>
    </message>
    <message>
        <source>Le fichier %1 est trop gros pour des préréglages (%2 Mo au plus).</source>
        <translation>The file %1 is too large for presets (%2 MB at most).</translation>
    </message>
    <message>
        <source>Ne peut lire %1</source>
        <translation>Cannot read %1</translation>
    </message>
    <message>
        <source>Le fichier %1 est en UTF-16 : enregistrez-le en UTF-8 ou en Windows-1252 pour l&apos;importer.</source>
        <translation>The file %1 is in UTF-16: save it in UTF-8 or Windows-1252 to import it.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas un fichier texte.</source>
        <translation>The file %1 is not a text file.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne contient aucun préréglage, ni télescope, oculaire ou caméra du module Oculaires.</source>
        <translation>The file %1 holds no preset, and no telescope, eyepiece or camera of the Oculars plugin.</translation>
    </message>
</context>
<context>
    <name>presets::Oculars</name>
    <message>
        <source>Télescope %1</source>
        <translation>Telescope %1</translation>
    </message>
    <message>
        <source>Caméra %1</source>
        <translation>Camera %1</translation>
    </message>
    <message>
        <source>Oculaire %1</source>
        <translation>Eyepiece %1</translation>
    </message>
    <message>
        <source>Lentille %1</source>
        <translation>Lens %1</translation>
    </message>
</context>
<context>
    <name>presets::PresetLists</name>
    <message>
        <source>Vistaplan le garde en lecture seule jusqu&apos;à sa fermeture : rien n&apos;y sera enregistré.</source>
        <translation>Vistaplan keeps it read-only until it closes: nothing will be saved to it.</translation>
    </message>
    <message>
        <source>Le fichier de réglages %1 est verrouillé par un autre programme depuis plus de %2 s. %3</source>
        <translation>The settings file %1 has been locked by another program for more than %2 s. %3</translation>
    </message>
    <message>
        <source>Le fichier de réglages %1 est en UTF-16, que Vistaplan ne lit pas (enregistrez-le en UTF-8). %2</source>
        <translation>The settings file %1 is in UTF-16, which Vistaplan does not read (save it as UTF-8). %2</translation>
    </message>
    <message>
        <source>Le fichier de réglages %1 n&apos;est pas un fichier texte. %2</source>
        <translation>The settings file %1 is not a text file. %2</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas chargé : le fichier de réglages %2 est en lecture seule.</source>
        <translation>“%1” is not loaded: the settings file %2 is read-only.</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas enregistré : le fichier de réglages %2 est en lecture seule.</source>
        <translation>“%1” is not saved: the settings file %2 is read-only.</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas supprimé : le fichier de réglages %2 est en lecture seule.</source>
        <translation>“%1” is not deleted: the settings file %2 is read-only.</translation>
    </message>
</context>
<context>
    <name>presets::SettingsFile</name>
    <message>
        <source>Ne peut écrire dans %1</source>
        <translation>Cannot write to %1</translation>
    </message>
    <message>
        <source>Ne peut écrire dans %1 : un nom ou une valeur contient un saut de ligne.</source>
        <translation>Cannot write to %1: a name or a value holds a line break.</translation>
    </message>
    <message>
        <source>Ne peut écrire dans %1 : le caractère « %2 » n&apos;existe pas dans le codage Windows-1252 de ce fichier.</source>
        <translation>Cannot write to %1: the character “%2” does not exist in the Windows-1252 encoding of this file.</translation>
    </message>
    <message>
        <source>Ne peut lire %1</source>
        <translation>Cannot read %1</translation>
    </message>
    <message>
        <source>Ne peut écrire dans %1 : un autre programme le tient verrouillé depuis plus de %2 s.</source>
        <translation>Cannot write to %1: another program has kept it locked for more than %2 s.</translation>
    </message>
    <message>
        <source>Ne peut écrire dans %1 : le verrou %2, à l&apos;utilisateur %3, est resté d&apos;un programme arrêté et ne peut être enlevé.</source>
        <translation>Cannot write to %1: the lock %2, owned by the user %3, was left by a program that stopped and cannot be removed.</translation>
    </message>
    <message>
        <source>Ne peut écrire dans %1 : ce n&apos;est pas un fichier texte.</source>
        <translation>Cannot write to %1: it is not a text file.</translation>
    </message>
    <message>
        <source>Ne peut écrire dans %1 : un nom ou une valeur contient un caractère nul.</source>
        <translation>Cannot write to %1: a name or a value holds a null character.</translation>
    </message>
    <message>
        <source>Ne peut écrire dans %1 : le disque est plein.</source>
        <translation>Cannot write to %1: the disk is full.</translation>
    </message>
    <message>
        <source>Ne peut écrire dans %1 : votre quota d&apos;espace disque est atteint.</source>
        <translation>Cannot write to %1: your disk quota is used up.</translation>
    </message>
    <message>
        <source>Ne peut écrire dans %1 : le disque est en lecture seule.</source>
        <translation>Cannot write to %1: the disk is read-only.</translation>
    </message>
    <message>
        <source>Ne peut écrire dans %1 : « %2 » a %3 caractères, et ce fichier n&apos;en rend que %4 à la lecture.</source>
        <translation>Cannot write to %1: “%2” has %3 characters, and this file gives back only %4 of them when read.</translation>
    </message>
</context>
<context>
    <name>sky::BodyNames</name>
    <message>
        <source>Soleil</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Lune</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Mercure</source>
        <translation>Mercury</translation>
    </message>
    <message>
        <source>Vénus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Saturne</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptune</translation>
    </message>
</context>
</TS>
