/*
 * The FreeType modules of the browser build (scripts/web-deps puts this file in place of FreeType's own
 * include/freetype/config/ftmodule.h): what the game's one font, an OpenType font with CFF outlines, needs to be
 * opened, hinted and drawn smooth. The other drivers, the auto-hinter and the other renderers are left out of
 * the download.
 */

FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )

/* EOF */
