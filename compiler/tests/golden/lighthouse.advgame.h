Constant ___STARTPARAGRAPH = Cottage_Kitchen;
ParaObject Cottage_Kitchen
 with 
description "^   You wake with your cheek on the kitchen table and the clock on the dresser striking two. The fire has sunk to a red eye in the grate. Something is wrong, and it takes you a long moment to know what: the window stays dark. For thirty-one years the beam of Gull Rock light has swept past that glass every twelve seconds, and tonight it does not come.^   Outside, the gale throws rain against the cottage like handfuls of gravel. Harker went ashore this afternoon for his daughter's wedding, and the tide has long since drowned the causeway behind him. There is no one on the rock but you.";
OptObject -> 
 with tagto The_Logbook,
description "Read the logbook on the table";
OptObject -> 
 with tagto Storm_Lantern,
negcond lantern___obj,
description "Take the storm lantern from its hook";
OptObject -> 
 with tagto Harkers_Coat,
negcond key___obj,
description "Search Harker's oilskin coat";
OptObject -> 
 with tagto The_Yard,
description "Go out into the yard";
ParaObject The_Logbook
 with 
pickup __warned___obj ,
tag retTAG,
description "^   The logbook lies open where you left it. Under today's date, in Harker's careful hand: Wind south-west, backing. Glass falling. Schooner Mary Rose, Captain Treloar, expected from Cardiff with coal, to round the Mare's Teeth after dark.^   The Mare's Teeth. Half a mile of black rock that the sea covers at high water, and the only thing that tells a captain where they lie is your light.";
ParaObject Storm_Lantern
 with 
pickup lantern___obj matches___obj ,
tag retTAG,
description "^   You lift the storm lantern down, strike a match from the box on the mantel and coax the wick alight. The glass chimney fogs, then clears. You push the matchbox deep into your waistcoat pocket, where the damp cannot reach it.";
ParaObject Harkers_Coat
 with 
pickup key___obj ,
tag retTAG,
description "^   Harker's oilskin hangs behind the door, still smelling of tar and pipe smoke. In the right-hand pocket your fingers close on cold iron: the key to the oil store. He must have forgotten to hang it back on its nail. You will have words with him about that, if there is a morning.";
ParaObject The_Yard
 with 
description "^   The wind hits you the moment you open the door, and you have to lean into it to stay on your feet. Rain comes sideways out of the dark. To your right the whitewashed oil store squats against the wall; ahead the tower rises into the night, its top lost in cloud and utterly black. Below the yard wall, steps run down to the landing stage, where the sea is making a noise like guns.";
OptObject -> 
 with tagto Foot_of_the_Tower,
description "Go to the door of the tower";
OptObject -> 
 with tagto Locked_Store,
description "Try the door of the oil store";
OptObject -> 
 with tagto Landing_Stage,
description "Go down the steps to the landing stage";
OptObject -> 
 with tagto Cottage_Kitchen,
description "Go back into the kitchen";
OptObject -> 
has objtype  with tagto Oil_Store,
obj key___obj;
ParaObject Locked_Store
 with 
tag retTAG,
description "^   You rattle the handle. The oil store is locked, as it always is: Harker is strict about the oil and keeps the key himself. The door is oak, and you hung it with your own hands. Without the key there is no getting in.";
ParaObject Oil_Store
 with 
pickup oilcan___obj ,
description "^   The key turns with a grinding complaint and the door swings inward. Inside it is still and dry and smells of paraffin. The big drums stand in a row along the back wall, and on the shelf sits the brass can you fill the lamp from, already full. You take it, and the weight of it is a comfort.";
OptObject -> 
 with tagto The_Yard,
description "Go back out into the yard";
ParaObject Landing_Stage
 with 
description "^   Halfway down the steps the spray reaches you, and at the bottom you can barely stand. The landing stage is awash. Harker's dinghy has torn loose from one of its ropes and is slamming against the piles, and each wave that comes in is bigger than the last.";
OptObject -> 
 with tagto Swept_Away,
description "Wade out and save the dinghy";
OptObject -> 
 with tagto The_Yard,
description "Climb back up to the yard";
ParaObject Swept_Away
 with 
tag dieTAG,
description "^   You get one hand on the dinghy's gunwale before the wave arrives. It is green, and it is taller than you, and it does not break so much as simply take you. The last thing you see, rolling under, is the tower above you, dark against the dark.^   Out on the Mare's Teeth, an hour later, the Mary Rose finds the reef with no light to warn her.";
ParaObject Foot_of_the_Tower
 with 
description "^   The tower door booms shut behind you and the storm drops to a muffled roar. It is pitch dark in here and cold as a church. The iron stair begins at your left hand and winds up the inside of the wall, one hundred and seventeen steps to the watch room.";
OptObject -> 
 with tagto Spiral_Stair,
poscond lantern___obj,
description "Climb the stair by lantern light";
OptObject -> 
 with tagto Dark_Stair,
negcond lantern___obj,
description "Feel your way up in the dark";
OptObject -> 
 with tagto The_Yard,
description "Go back out into the yard";
ParaObject Dark_Stair
 with 
tag divTAG, tagto Foot_of_the_Tower,
description "^   You set off with one hand on the cold rail, counting. Somewhere past forty your foot finds a step that is not there, and you come down the way you went up, only faster, and land in a heap on the flagstones. Nothing is broken. You would give a good deal, now, for a light.";
ParaObject Spiral_Stair
 with 
tag divTAG, tagto Watch_Room,
description "^   Round and round you go, the lantern throwing your shadow up the curve of the wall ahead of you. Your knees remind you of every one of your sixty years. The tower hums with the wind, a low note you feel in your teeth. At the top you push up through the hatch, breathing hard.";
ParaObject Watch_Room
 with 
description "^   The watch room is a round iron room no bigger than a ship's cabin, lined with cupboards and smelling of brass polish. A ladder climbs through the ceiling to the lamp room. In the middle of the floor the clockwork case stands like a tall clock without a face; its chains hang slack.^   Round the walls are four small windows, one to each quarter, and under the north window the telegraph key sits on its shelf. Harker's toolbox lies by the door, and beside it the old chair you have fallen asleep in more often than you would admit.";
OptObject -> 
 with tagto Lamp_Room,
description "Climb the ladder to the lamp room";
OptObject -> 
 with tagto North_Window,
description "Look out of the north window";
OptObject -> 
 with tagto East_Window,
description "Look out of the east window";
OptObject -> 
 with tagto South_Window,
description "Look out of the south window";
OptObject -> 
 with tagto West_Window,
description "Look out of the west window";
OptObject -> 
 with tagto The_Barometer,
description "Tap the barometer";
OptObject -> 
 with tagto The_Clockwork,
description "Examine the clockwork";
OptObject -> 
 with tagto The_Toolbox,
description "Open Harker's toolbox";
OptObject -> 
 with tagto The_Fog_Bell,
description "Ring the fog bell";
OptObject -> 
 with tagto Keepers_Chair,
description "Sit down in the old chair";
OptObject -> 
 with tagto The_Telegraph,
description "Go to the telegraph";
OptObject -> 
 with tagto Foot_of_the_Tower,
description "Go back down the stair";
OptObject -> 
has objtype  with tagto Clockwork_Wound,
obj crank___obj;
ParaObject North_Window
 with 
pickup __warned___obj ,
tag retTAG,
description "^   You wipe the glass with your sleeve. To the north there is nothing but weather, and then, for a moment, a light: a masthead lamp, low on the water, climbing and falling with the seas. A ship, running before the gale. If she holds that course she will come down on the Mare's Teeth within the hour.";
ParaObject East_Window
 with 
tag retTAG,
description "^   Eastward, across two miles of broken water, a few lights still show in Porthkerry. One of them is the church hall, where Harker will be dancing. The lifeboat house at the end of the quay is dark.";
ParaObject South_Window
 with 
tag retTAG,
description "^   South lies the causeway, or where it ought to be. The tide is at the full and the wind is piling it higher, and the only sign of the road is a line of white where the waves break over it.";
ParaObject West_Window
 with 
tag retTAG,
description "^   There is nothing west of Gull Rock but the Atlantic, and tonight the Atlantic is all the way up to the glass. You watch a wave climb the rock below you, hang there, and fall back in ruins.";
ParaObject The_Barometer
 with 
tag retTAG,
description "^   You tap the barometer with your fingernail. The needle shivers and drops another hair, down past Stormy, into the small blank space at the end of the dial where nobody ever expects it to go.";
ParaObject The_Clockwork
 with 
description "^   You open the front of the case. The great weights have run all the way to the bottom of their shaft, and the mechanism that turns the lens has stopped. The winding square stands out from the drum, waiting for its handle. Even lit, a lamp that does not turn is only a fixed light, and a captain who sees a fixed light where he expects a flash may take it for anything at all.";
OptObject -> 
 with tagto Watch_Room,
description "Close the case";
OptObject -> 
has objtype  with tagto Clockwork_Wound,
obj crank___obj;
ParaObject The_Toolbox
 with 
pickup crank___obj ,
description "^   Harker's toolbox holds what it always holds: spanners, a tin of wick trimmings, a ball of twine and, wrapped in an oily rag at the bottom, the iron crank that winds the clockwork. You take it out and weigh it in your hand.";
OptObject -> 
 with tagto Watch_Room,
description "Close the lid";
ParaObject The_Fog_Bell
 with 
tag retTAG,
description "^   You haul on the bell rope and the fog bell on the gallery gives a great bronze shout. The wind takes the sound and tears it to pieces before it is a hundred yards from the rock. No ship will hear that tonight.";
ParaObject Keepers_Chair
 with 
description "^   You lower yourself into the old chair, just for a moment, just to get your breath back. It creaks its familiar creak. The room is warm after the stair, and the hum of the wind is very like a lullaby.";
OptObject -> 
 with tagto Asleep_at_the_Watch,
description "Close your eyes for a minute";
OptObject -> 
 with tagto Watch_Room,
description "Get up, there is work to do";
ParaObject Asleep_at_the_Watch
 with 
tag dieTAG,
description "^   A minute becomes an hour. You dream of the lamp turning, of the beam going round and round, and you are still dreaming it when the grey light comes up over Porthkerry and shows you the masts of the Mary Rose standing out of the water on the Mare's Teeth.";
ParaObject The_Telegraph
 with 
description "^   The telegraph runs by cable to the coastguard station at Porthkerry. You rest two fingers on the brass key. The line is still alive: you can feel the faint tick of the current through the metal.";
OptObject -> 
 with tagto Lifeboat_Called,
poscond __warned___obj,
negcond __lit___obj,
description "Warn the coastguard about the Mary Rose";
OptObject -> 
 with tagto Light_Reported,
poscond __lit___obj,
description "Report that the light is burning again";
OptObject -> 
 with tagto Watch_Room,
description "Leave the telegraph";
ParaObject Lifeboat_Called
 with 
description "^   Your message goes out slowly, letter by letter: SHIP STANDING INTO DANGER NORTH OF MARES TEETH. LIGHT OUT. For a long minute there is nothing. Then the key begins to chatter under your hand: LIFEBOAT LAUNCHING. KEEP YOUR LIGHT.^   Keep your light. That is the whole of the job, and always has been.";
OptObject -> 
 with tagto Watch_Room,
description "Turn back to the work";
ParaObject Light_Reported
 with 
description "^   You tap out LIGHT BURNING and wait. The answer comes back in a single word: GOOD. In thirty-one years the coastguard has never wasted a letter on you, and it is not going to start tonight.";
OptObject -> 
 with tagto Watch_Room,
description "Leave the telegraph";
ParaObject Lamp_Room
 with 
description "^   You climb the ladder into the lamp room, a glass cage at the very top of the tower with the storm on every side of it. The great lens fills the middle of the room, tier upon tier of prisms like a beehive made of ice. At its heart the burner sits on its pedestal. Beyond the glass a narrow iron gallery runs round the outside of the tower.";
OptObject -> 
 with tagto Burner_Filled,
poscond oilcan___obj,
description "Pour the oil into the burner";
OptObject -> 
 with tagto Lamp_Lit,
poscond __filled___obj,
negcond __lit___obj,
description "Light the burner";
OptObject -> 
 with tagto Dry_Wick,
poscond matches___obj,
negcond __filled___obj,
description "Put a match to the dry wick";
OptObject -> 
 with tagto The_Beam_Turns,
poscond __lit___obj __wound___obj,
description "Watch the lens turn";
OptObject -> 
 with tagto Outside_Gallery,
description "Step out onto the gallery";
OptObject -> 
 with tagto Watch_Room,
description "Climb down to the watch room";
ParaObject Burner_Filled
 with 
pickup __filled___obj ,
drop oilcan___obj ,
description "^   You unscrew the cap of the reservoir and pour until the oil stands at the brim, then wipe the spout and set the empty can by the ladder. The wicks drink it up; you can smell the paraffin rising through them.";
OptObject -> 
 with tagto Lamp_Lit,
negcond __lit___obj,
description "Light the burner";
OptObject -> 
 with tagto Lamp_Room,
description "Leave it for now";
ParaObject Dry_Wick
 with 
tag retTAG,
description "^   The match flares, and the wick catches with a thin blue flame that gutters and dies almost at once, leaving a twist of black smoke. The reservoir is bone dry. Without oil, all the matches in Cornwall would not light it.";
ParaObject Lamp_Lit
 with 
pickup __lit___obj ,
drop matches___obj ,
description "^   You strike your last match and hold it to the wicks. One catches, then the next, then all of them, and a ring of yellow flame climbs inside the chimney. The light goes into the lens and comes out of it as something else entirely: a solid blade of white that leaps out through the glass and across the sea.^   Now the lens must turn, or the light is only half a light.";
OptObject -> 
 with tagto Watch_Room,
negcond __wound___obj,
description "Go down and wind the clockwork";
OptObject -> 
 with tagto The_Beam_Turns,
poscond __wound___obj,
description "Watch the lens turn";
ParaObject Clockwork_Wound
 with 
pickup __wound___obj ,
description "^   You fit the crank to the winding square and lean on it. The drum turns, the chains clank, and slowly, a link at a time, the great weights rise up the shaft. When they reach the top you slip the crank free. Overhead, through the ceiling, you hear the lens begin to turn on its bed of mercury, with a sound like a long breath going out.";
OptObject -> 
 with tagto Lamp_Room,
description "Climb to the lamp room";
ParaObject Outside_Gallery
 with 
description "^   You put your shoulder to the gallery door and squeeze out into the gale. The wind pins you flat against the glass. Far below, the sea is white from the rock to the edge of sight, and out to the north the masthead light of a ship lifts and falls, nearer now.";
OptObject -> 
 with tagto Over_the_Rail,
description "Climb over the rail for a clearer view";
OptObject -> 
 with tagto Lamp_Room,
description "Get back inside";
ParaObject Over_the_Rail
 with 
tag dieTAG,
description "^   It is the last foolish thing you do. The wind lifts you off the rail as easily as a gull lifts a crust, and the night closes over Gull Rock, whose light never shines again.";
ParaObject The_Beam_Turns
 with 
description "^   The lens turns, and the beam turns with it: a long white arm sweeping out over the water, north, east, south, west and north again. Twelve seconds. Twelve seconds. You stand with your hand on the warm brass and count them, the way you have counted them for thirty-one years.^   Out to the north the masthead light hesitates. Then, slowly, it swings away to the west, into open water, and leaves the Mare's Teeth to the sea.";
OptObject -> 
 with tagto Dawn_over_the_Reef,
description "Keep the watch until morning";
ParaObject Dawn_over_the_Reef
 with 
tag winTAG,
description "^   Morning comes grey and exhausted, the wind blown out at last. A schooner lies hove to a mile beyond the reef, her sails torn but her masts standing, and as you watch, a flag climbs her rigging and dips three times towards the rock.^   At nine o'clock the tide falls off the causeway and Harker comes over it at a run, still in his wedding coat. He looks at you, and at the lamp, and says nothing at all, which from Harker is the highest praise there is.";
Constant STORY = "keeper";
Object __warned___obj
has flagtype;
Object lantern___obj
 with name 'lantern'
, label "lantern";
Object matches___obj
 with name 'matches'
, label "matches";
Object key___obj
 with name 'key'
, label "key";
Object oilcan___obj
 with name 'oilcan'
, label "oilcan";
Object crank___obj
 with name 'crank'
, label "crank";
Object __filled___obj
has flagtype;
Object __lit___obj
has flagtype;
Object __wound___obj
has flagtype;
